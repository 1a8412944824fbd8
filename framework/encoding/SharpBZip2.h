#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Compression in the bzip2 format. Malformed input throws std::runtime_error.
namespace Zumbrel::SharpBZip2 {

using Bytes = std::vector<std::uint8_t>;

Bytes Compress(std::span<const std::uint8_t> data);
Bytes Decompress(std::span<const std::uint8_t> data);
/// The text held by a stream that is itself written as Base64.
std::string Decompress(std::string_view base64);

} // namespace Zumbrel::SharpBZip2
