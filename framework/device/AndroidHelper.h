#pragma once

#include <string>
#include <vector>

namespace Zumbrel::AndroidHelper {

/// The file addresses of the player's PNG and JPEG pictures; all of them for a limit of 0 or less. A failure is logged
/// and gives those found so far.
std::vector<std::string> getAllGalleryImagePaths(int limit);

} // namespace Zumbrel::AndroidHelper
