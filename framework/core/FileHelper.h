#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Paths under the game's folders.
namespace Zumbrel::FileHelper {

/// Under the folder of the shipped files.
std::string makeDataPath(std::string_view filename);
/// Under the player's folder, which can be written.
std::string makePersistentDataPath(std::string_view filename);
/// Joins with one separator. An absolute `path2` stands alone.
std::string combine(std::string_view path1, std::string_view path2);
/// What follows the last slash.
std::string getFileName(std::string_view path);

/// The names of the files directly in a folder, sorted. `exceptExtentions` holds extensions with their dot.
std::vector<std::string> getFiles(std::string_view path, bool withoutExtension,
                                  const std::set<std::string>& exceptExtentions = {});

} // namespace Zumbrel::FileHelper
