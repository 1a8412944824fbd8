/*
 * Runs both directions through one `transform` over OpenSSL's EVP calls. `Encode` wraps the result
 * in Base64, and `Decode` unwraps its input first. The length of the decoded key picks the cipher.
 * Failures come back as an empty text, so a caller cannot tell them from empty input.
 */
#include "framework/tables/AES.h"

#include "framework/encoding/Base64.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace Zumbrel::AES {

namespace {

constexpr std::size_t kBlockSize = 16;

// The numbers are passed to `EVP_CipherInit_ex`, where 1 encrypts and 0 decrypts, so they must
// stay as they are.
enum class eDirection { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* cipherForKey(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string transform(eDirection direction, std::string_view input, std::string_view ivText, std::string_view keyText) {
    const std::string iv = Base64::decode(ivText).value_or("");
    const std::string key = Base64::decode(keyText).value_or("");
    const EVP_CIPHER* cipher = cipherForKey(key);
    // Lengths are checked on decoded bytes: a 16-byte iv arrives as 24 Base64 characters. OpenSSL
    // takes bare pointers and cannot notice a short key or iv itself.
    if (input.empty() || !cipher || iv.size() != kBlockSize)
        return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32 in a buffer
    // of 36, and 16 bytes to 32 in a buffer of 32.
    std::string output(input.size() + kBlockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    const bool succeeded =
        EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), bytesOf(iv), static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), out, &bodySize, bytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize);
    if (!succeeded)
        ERR_clear_error(); // The queue is shared with HTTPS, which would take the error for its own.
    // Cuts the spare room off. After a failure it also discards what `EVP_CipherUpdate` had
    // already written, so no half-deciphered text gets out.
    output.resize(succeeded ? bodySize + tailSize : 0);
    return output;
}

} // namespace

std::string Encode(std::string_view text, std::string_view iv, std::string_view key) {
    return Base64::encode(transform(eDirection::Encrypt, text, iv, key));
}

std::string Decode(std::string_view cryptoText, std::string_view iv, std::string_view key) {
    return transform(eDirection::Decrypt, Base64::decode(cryptoText).value_or(""), iv, key);
}

} // namespace Zumbrel::AES
