#include "framework/encoding/CouponGenerator.h"

#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <map>
#include <ranges>
#include <stdexcept>

namespace Zumbrel::CouponGenerator {

namespace {

constexpr std::string_view kPool = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kCodeLength = 12;

using SortKey = std::array<unsigned char, 16>;

SortKey randomKey() {
    SortKey key;
    if (RAND_bytes(key.data(), key.size()) != 1)
        throw std::runtime_error("The system has no random bytes to give");
    return key;
}

} // namespace

std::optional<std::string> generateCouponUUID() {
    std::multimap<SortKey, char> shuffled;
    for (const char character : kPool)
        shuffled.emplace(randomKey(), character);

    std::string code;
    for (const char character : shuffled | std::views::values | std::views::take(kCodeLength))
        code += static_cast<char>(std::toupper(character));
    if (code.front() == '0')
        return std::nullopt;
    return code;
}

std::vector<std::string> generateCouponUUIDs(int count) {
    std::vector<std::string> codes;
    while (std::ssize(codes) < count) {
        if (std::optional<std::string> code = generateCouponUUID())
            codes.push_back(std::move(*code));
    }
    return codes;
}

} // namespace Zumbrel::CouponGenerator
