/*
 * Gathers what the game needs on a Linux desktop: its folders, preferences, device, HTTP client
 * and local services. The work runs in one line: folders are settled and tested first, preferences
 * open inside the persistent folder, and the services come last because they borrow the device and
 * a shared screen slot. Trouble with the persistent folder ends the start with a StartupError,
 * while later failed writes of preferences are only reported. makeDesktop wraps the finished
 * parts, and makeDesktopParts hands them out loose.
 */
#include "platform/desktop/Desktop.h"

#include "platform/Files.h"
#include "platform/StartupError.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SqliteStorage.h"
#include "platform/desktop/services/AnalyticsLog.h"
#include "platform/desktop/services/GrantedPermission.h"
#include "platform/desktop/services/HouseAdverts.h"
#include "platform/desktop/services/LocalGameServices.h"
#include "platform/desktop/services/Pictures.h"
#include "platform/desktop/services/RecordedNotifications.h"
#include "platform/desktop/services/TestStore.h"
#include "platform/services/ServiceScreens.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace Platform {

namespace fs = std::filesystem;

namespace {

fs::path defaultDataFolder() {
    // The link leads to the running program, so the result does not depend on the working
    // directory: /opt/game/bin gives /opt/game/data.
    return fs::read_symlink("/proc/self/exe").parent_path() / "data";
}

/// The folder that an environment variable names; a relative one counts as unset.
std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value is not absolute either, so it too falls through to the caller's next choice.
    if (!value || !fs::path(value).is_absolute())
        return std::nullopt;
    return value;
}

// XDG_DATA_HOME wins over HOME. With only HOME=/home/player set, the result is
// /home/player/.local/share/glimmerstep.
fs::path defaultPersistentFolder() {
    if (const auto dataHome = folderFromEnvironment("XDG_DATA_HOME"))
        return *dataHome / "glimmerstep";
    if (const auto home = folderFromEnvironment("HOME"))
        return *home / ".local/share/glimmerstep";
    throw StartupError("There is no folder to save the game in: neither XDG_DATA_HOME nor HOME is set.");
}

void requireWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating a folder that already exists succeeds even if this user may not write there, hence
    // the second question. Making files in a folder takes both write and search permission. errno
    // must be read straight after access fails, before another call can change it.
    if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw StartupError(fmt::format("The game cannot save in {}: {}.", folder.string(), error.message()));
}

std::unique_ptr<Folders> prepareFolders(const DesktopOptions& options) {
    auto folders = std::make_unique<Folders>();
    folders->data = options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder;
    folders->persistent = options.persistentFolder.empty() ? defaultPersistentFolder() : options.persistentFolder;
    // This runs before anything is opened, so an unusable folder is reported as such and not as a
    // database error.
    requireWritable(folders->persistent);
    return folders;
}

/// A line that cannot be written, to a full disk or a closed stream, is dropped: the game goes on without it.
void printProblem(const std::string& problem) noexcept {
    std::fputs(problem.c_str(), stderr);
    std::fputc('\n', stderr);
}

std::unique_ptr<Preferences> openPreferences(const DesktopOptions& options, const fs::path& folder) {
    if (options.throwAwayPreferences)
        return std::make_unique<Preferences>();
    // An empty reportProblem cannot be called, so printProblem takes its place here and the
    // storage gets a function it can call.
    return std::make_unique<Preferences>(
        openSqliteStorage(folder / "preferences.db", options.reportProblem ? options.reportProblem : printProblem));
}

/// Stand-ins for a phone's outside services. They keep their files in `folder` and send nothing anywhere.
void addLocalServices(Services::Parts& parts, const fs::path& folder) {
    // The slot must come first: the adverts, store and game services are built on a reference to
    // it. It lives on the heap, so that reference stays good when the parts are moved.
    parts.screenSlot = std::make_unique<ServiceScreenSlot>();
    parts.adverts = std::make_unique<HouseAdverts>(*parts.screenSlot);
    parts.billing = std::make_unique<TestStore>(*parts.screenSlot, folder / "store.json");
    parts.gameServices = std::make_unique<LocalGameServices>(*parts.screenSlot, folder);
    parts.analytics = std::make_unique<AnalyticsLog>(folder / "analytics.log");
    parts.notifications = std::make_unique<RecordedNotifications>(folder / "notifications.json");
    parts.permission = std::make_unique<GrantedPermission>();
    // Needs parts.device to be set already, since the pointer is dereferenced here.
    parts.share = std::make_unique<ViewerShare>(*parts.device);
    parts.gallery = std::make_unique<FolderGallery>(userPicturesFolder());
}

} // namespace

Services::Parts makeDesktopParts(const DesktopOptions& options) {
    Services::Parts parts;
    parts.folders = prepareFolders(options);
    parts.preferences = openPreferences(options, parts.folders->persistent);
    parts.device = std::make_unique<DesktopDevice>(options.locale, options.opensAddresses);
    parts.http = makeCurlHttp();
    // Throwaway runs get a folder of their own, so their purchases, scores and logs do not mix
    // with the player's.
    addLocalServices(parts, parts.folders->persistent / (options.throwAwayPreferences ? "scratch" : "services"));
    return parts;
}

std::unique_ptr<Services> makeDesktop(const DesktopOptions& options) {
    return std::make_unique<Services>(makeDesktopParts(options));
}

} // namespace Platform
