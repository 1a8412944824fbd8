/*
 * Does whole-number arithmetic of any size by handing the work to GMP. Each result is a new block
 * of digits that copies then share, so no operator alters its operands. Zero is either a null
 * pointer or a block that holds 0, and reading through digits() makes the two alike.
 */
#include "platform/BigInt.h"

#include <gmpxx.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace Platform {

struct BigInt::Digits {
    mpz_class value;
};

namespace {

constexpr int kDecimal = 10;

// GMP does not throw on a zero divisor but brings the process down, so the operators check here
// first. The argument comes back by reference and must outlive the expression.
const mpz_class& nonZero(const mpz_class& divisor) {
    if (divisor == 0)
        throw std::domain_error("Division by zero");
    return divisor;
}

} // namespace

BigInt::BigInt(Digits digits) : m_digits(std::make_shared<const Digits>(std::move(digits))) {}

BigInt BigInt::of(long value) {
    return value == 0 ? BigInt() : BigInt(Digits{value});
}

BigInt BigInt::of(unsigned long value) {
    return BigInt(Digits{value});
}

const BigInt::Digits& BigInt::digits() const {
    static const Digits zero;
    return m_digits ? *m_digits : zero;
}

std::optional<BigInt> BigInt::tryParse(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // When nothing but white space is left, npos + 1 wraps to 0 and the text becomes empty, which
    // the next test refuses. "+12 " gives 12; "1 2" gives nothing.
    text = text.substr(0, text.find_last_not_of(" \t\n\v\f\r") + 1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return BigInt(Digits{mpz_class(std::string(text), kDecimal)});
}

BigInt BigInt::parse(std::string_view text) {
    if (auto value = tryParse(text))
        return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not an amount", text));
}

std::string BigInt::toString() const {
    return digits().value.get_str(kDecimal);
}

std::int64_t BigInt::toInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    const mpz_class& value = digits().value;
    if (value.fits_slong_p())
        return value.get_si();
    return value > 0 ? Limits::max() : Limits::min();
}

int BigInt::toInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(), Limits::min(), Limits::max()));
}

double BigInt::fractionOf(const BigInt& whole) const {
    if (whole == 0)
        return 0.0;
    // Dividing as a rational first keeps huge operands from overflowing a double. canonicalize()
    // reduces the fraction, as GMP expects, so 50 of 200 becomes 1/4 and then 0.25.
    mpq_class fraction(digits().value, whole.digits().value);
    fraction.canonicalize();
    return fraction.get_d();
}

BigInt operator+(const BigInt& a, const BigInt& b) {
    return BigInt(BigInt::Digits{a.digits().value + b.digits().value});
}

BigInt operator-(const BigInt& a, const BigInt& b) {
    return BigInt(BigInt::Digits{a.digits().value - b.digits().value});
}

BigInt operator*(const BigInt& a, const BigInt& b) {
    return BigInt(BigInt::Digits{a.digits().value * b.digits().value});
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    return BigInt(BigInt::Digits{a.digits().value / nonZero(b.digits().value)});
}

// The remainder takes the sign of the dividend: -7 % 3 is -1.
BigInt operator%(const BigInt& a, const BigInt& b) {
    return BigInt(BigInt::Digits{a.digits().value % nonZero(b.digits().value)});
}

bool operator==(const BigInt& a, const BigInt& b) {
    return a.digits().value == b.digits().value;
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    return cmp(a.digits().value, b.digits().value) <=> 0;
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value) {
    return stream << value.toString();
}

} // namespace Platform
