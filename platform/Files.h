#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Platform {

/// Where the game's files live on this device.
struct Folders {
    std::filesystem::path data;       ///< What is shipped with the game; it holds "Resources".
    std::filesystem::path persistent; ///< What belongs to the player; it exists and can be written.
};

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces a file all at once, making its folders where needed. After a failure or a crash the file holds either
/// all of its old bytes or all of the new ones. Returns what went wrong, if anything.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The regular files directly in a folder, sorted by name; none when the folder cannot be read.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder);

} // namespace Platform
