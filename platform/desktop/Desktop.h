#pragma once

#include "platform/Services.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Platform {

/// Whatever is left empty comes from the user's environment.
struct DesktopOptions {
    /// The shipped files. By default "data" beside the program.
    std::filesystem::path dataFolder;
    /// The player's files. By default "glimmerstep" in the user's data folder.
    std::filesystem::path persistentFolder;
    /// Stands in for the user's locale, as in "ja_JP".
    std::string locale;
    /// Starts with empty preferences and forgets them at the end, leaving the player's own alone. Such a run may
    /// stand beside another.
    bool throwAwayPreferences = false;
    /// When false, links and shared pictures count as opened but nothing pops up. For runs that nobody watches.
    bool opensAddresses = true;
    /// Hears of trouble that the game survives, such as a failed write. By default it goes to standard error.
    std::function<void(const std::string&)> reportProblem;
};

/// The services of a Linux desktop. Throws StartupError when the player's folder cannot be written or another copy of
/// the game is using it.
std::unique_ptr<Services> makeDesktop(const DesktopOptions& options = {});

/// The same before they are put together, for whoever wants to replace some of them.
Services::Parts makeDesktopParts(const DesktopOptions& options);

} // namespace Platform
