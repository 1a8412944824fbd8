#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes as text, in the standard alphabet with "=" padding.
namespace Zumbrel::Base64 {

std::string encode(std::string_view bytes);
/// White space is ignored. Nothing when the text is not Base64.
std::optional<std::string> decode(std::string_view text);

} // namespace Zumbrel::Base64
