#pragma once

#include "platform/Preferences.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Platform {

/// Keeps preferences in an SQLite database, which is locked against other copies of the game for as long as the
/// storage lives. A file that SQLite finds damaged is renamed, never overwritten, and a new one is begun; one that
/// cannot be opened for any other reason is left as it is. Throws StartupError when the file is in use, cannot be
/// opened or none can be made.
std::unique_ptr<Preferences::Storage> openSqliteStorage(const std::filesystem::path& file,
                                                        std::function<void(const std::string&)> reportProblem);

} // namespace Platform
