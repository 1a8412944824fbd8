/*
 * Shares an image by handing its file URL to the device, and walks a folder tree as the gallery.
 * The folder for a gallery can come from userPicturesFolder, which tries the desktop's settings
 * file before a default under the home folder.
 */
#include "platform/desktop/services/Pictures.h"

#include "platform/Device.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace Platform {

namespace fs = std::filesystem;

namespace {

std::string toFileUrl(const fs::path& file) {
    std::string url = "file://";
    for (const unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || std::string_view("/-_.~").find(static_cast<char>(c)) != std::string_view::npos)
            url += static_cast<char>(c);
        else
            url += fmt::format("%{:02X}", c);
    }
    return url;
}

fs::path environmentFolder(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value ? fs::path(value) : fallback;
}

} // namespace

void ViewerShare::shareImage(const SharedImage& image) {
    if (!m_device.openUrl(toFileUrl(image.file)))
        throw std::runtime_error(fmt::format("No program opens {}", image.file.string()));
}

void FolderGallery::forEachFile(Collection collection, const std::function<bool(const fs::path&)>& visit) {
    // A missing folder is an empty collection; the iterator below would throw on it.
    if (collection != Collection::External || !fs::is_directory(m_folder))
        return;
    for (const auto& entry :
         fs::recursive_directory_iterator(m_folder, fs::directory_options::skip_permission_denied)) {
        if (entry.is_regular_file() && !visit(entry.path()))
            return;
    }
}

fs::path userPicturesFolder() {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";

    const fs::path home = environmentFolder("HOME", "/");
    const fs::path settings = environmentFolder("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs";
    std::istringstream lines(readFile(settings).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kSetting))
            continue;
        // For XDG_PICTURES_DIR="$HOME/Art" the prefix is 18 long and the last quote is at 27,
        // which leaves the 9 characters $HOME/Art.
        const std::string value = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
        return value.starts_with(kHome) ? home / value.substr(kHome.size()) : fs::path(value);
    }
    return home / "Pictures";
}

} // namespace Platform
