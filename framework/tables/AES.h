#pragma once

#include <string>
#include <string_view>

/// The cipher of tables and saves: AES in CBC mode with PKCS#7 padding. The ciphertext, the 16-byte `iv` and the `key`
/// (16, 24 or 32 bytes) are all Base64 texts. An empty text, and any failure, gives an empty text.
namespace Zumbrel::AES {

std::string Encode(std::string_view text, std::string_view iv, std::string_view key);
std::string Decode(std::string_view cryptoText, std::string_view iv, std::string_view key);

} // namespace Zumbrel::AES
