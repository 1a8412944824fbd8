/*
 * Builds path strings on the platform's two folders and lists file names through the platform
 * layer. Both folder functions go through combine and so share its handling of empty and absolute
 * names.
 */
#include "framework/core/FileHelper.h"

#include "engine/core/Runtime.h"
#include "platform/Files.h"
#include "platform/Services.h"

namespace Zumbrel::FileHelper {

std::string makeDataPath(std::string_view filename) {
    return combine(Engine::platform().folders().data.string(), filename);
}

std::string makePersistentDataPath(std::string_view filename) {
    return combine(Engine::platform().folders().persistent.string(), filename);
}

std::string combine(std::string_view path1, std::string_view path2) {
    // Joining an empty path would add a trailing separator, so path1 is returned unchanged.
    return path2.empty() ? std::string(path1) : (std::filesystem::path(path1) / path2).string();
}

std::string getFileName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole text.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::vector<std::string> getFiles(std::string_view path, bool withoutExtension,
                                  const std::set<std::string>& exceptExtentions) {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : Platform::listFiles(path)) {
        if (!exceptExtentions.contains(file.extension()))
            names.push_back(withoutExtension ? file.stem() : file.filename());
    }
    return names;
}

} // namespace Zumbrel::FileHelper
