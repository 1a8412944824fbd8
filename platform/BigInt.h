#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// An integer of any size. It mixes freely with the built-in integers and is cheap to copy.
class BigInt {
public:
    BigInt() = default;
    template <std::integral T>
    BigInt(T value) : BigInt(of(static_cast<std::conditional_t<std::is_signed_v<T>, long, unsigned long>>(value))) {}

    /// Reads an amount: an optional plus sign, decimal digits and optional trailing white space. Anything else, a
    /// minus sign included, gives nothing.
    static std::optional<BigInt> tryParse(std::string_view text);
    /// Like `tryParse`, but throws std::invalid_argument.
    static BigInt parse(std::string_view text);

    /// The decimal digits, after a minus sign when negative.
    std::string toString() const;
    /// The nearest value that the type holds.
    std::int64_t toInt64() const;
    int toInt() const;
    /// This divided by `whole`, exact enough for a gauge however large both are; 0 when `whole` is 0.
    double fractionOf(const BigInt& whole) const;

    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    /// Division truncates towards zero. Dividing by zero throws std::domain_error.
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    friend BigInt operator%(const BigInt& a, const BigInt& b);

    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }

    friend bool operator==(const BigInt& a, const BigInt& b);
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);
    friend std::ostream& operator<<(std::ostream& stream, const BigInt& value);

private:
    struct Digits;

    explicit BigInt(Digits digits);
    static BigInt of(long value);
    static BigInt of(unsigned long value);
    const Digits& digits() const;

    std::shared_ptr<const Digits> m_digits; ///< Shared between copies and never changed; null is zero.
};

} // namespace Platform

template <>
struct fmt::formatter<Platform::BigInt> : fmt::formatter<std::string_view> {
    auto format(const Platform::BigInt& value, fmt::format_context& context) const {
        return formatter<std::string_view>::format(value.toString(), context);
    }
};
