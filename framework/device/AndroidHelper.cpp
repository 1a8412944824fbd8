#include "framework/device/AndroidHelper.h"

#include "engine/core/Runtime.h"
#include "framework/core/Console.h"
#include "platform/Services.h"
#include "platform/services/Gallery.h"

#include <algorithm>
#include <cctype>

namespace Zumbrel::AndroidHelper {

namespace {

bool isPicture(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

} // namespace

std::vector<std::string> getAllGalleryImagePaths(int limit) {
    using Collection = Platform::Gallery::Collection;

    std::vector<std::string> paths;
    const auto hasRoom = [&] { return limit <= 0 || std::ssize(paths) < limit; };
    const auto collect = [&](const std::filesystem::path& file) {
        if (isPicture(file))
            paths.push_back("file:///" + file.string());
        return hasRoom();
    };
    try {
        for (const Collection collection : {Collection::External, Collection::Internal}) {
            if (hasRoom())
                Engine::platform().gallery().forEachFile(collection, collect);
        }
    } catch (const std::exception& failure) {
        Console::exception(failure);
    }
    return paths;
}

} // namespace Zumbrel::AndroidHelper
