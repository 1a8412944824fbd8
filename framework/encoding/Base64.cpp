#include "framework/encoding/Base64.h"

#include <openssl/evp.h>

#include <cctype>

namespace Zumbrel::Base64 {

namespace {

// Every three bytes make four characters.
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;

/// Runs one of OpenSSL's block coders and returns the number of bytes it wrote, negative on failure.
int code(decltype(EVP_EncodeBlock)& coder, std::string_view input, std::string& output) {
    return coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
                 static_cast<int>(input.size()));
}

} // namespace

std::string encode(std::string_view bytes) {
    std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupCharacters, '\0');
    code(EVP_EncodeBlock, bytes, text);
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](unsigned char character) { return std::isspace(character); });
    if (compact.empty())
        return compact;

    // OpenSSL takes "=" anywhere, and counts the padding as bytes.
    const std::size_t digits = compact.find_last_not_of('=') + 1;
    const std::size_t padding = compact.size() - digits;
    if (compact.size() % kGroupCharacters != 0 || padding >= kGroupBytes || compact.find('=') < digits)
        return std::nullopt;

    std::string bytes(compact.size() / kGroupCharacters * kGroupBytes, '\0');
    if (code(EVP_DecodeBlock, compact, bytes) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Zumbrel::Base64
