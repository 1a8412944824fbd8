#pragma once

#include <string_view>

namespace Zumbrel::Version {

/// The version of the framework, which is not that of the game.
inline constexpr std::string_view value = "0.0.1";

} // namespace Zumbrel::Version
