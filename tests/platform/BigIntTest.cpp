/*
 * Checks the big integer at its edges: which texts it reads, sums beyond 64 bits, and how huge
 * values narrow or divide.
 */
#include "platform/BigInt.h"

#include <gtest/gtest.h>

#include <limits>

namespace Platform {
namespace {

TEST(BigIntTest, ReadsOnlyPlainAmounts) {
    // A leading plus, leading zeros and trailing blanks are accepted; blanks in front or between
    // digits are not.
    EXPECT_EQ(BigInt::parse("+0010 \r"), 10);
    for (const char* text : {"", "+", " 1", "-1", "1 2", "1.0", "0x10", "1e3"})
        EXPECT_EQ(BigInt::tryParse(text), std::nullopt) << text;
    EXPECT_THROW(BigInt::parse("gold"), std::invalid_argument);
}

TEST(BigIntTest, CountsPastMachineIntegersWithoutTouchingItsCopies) {
    const BigInt original = std::numeric_limits<std::uint64_t>::max();
    BigInt gold = original;
    gold += 1;
    gold *= 1000;

    EXPECT_EQ(fmt::format("{} {}", original, gold), "18446744073709551615 18446744073709551616000");
    EXPECT_EQ(gold / original, 1000);
    // gold is (original + 1) * 1000, which is original * 1000 + 1000, hence quotient and remainder
    // are both 1000.
    EXPECT_EQ(gold % original, 1000);
    EXPECT_LT(original - gold, 0);
    // Division drops the fraction towards zero, so -3.5 becomes -3.
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_THROW(gold / 0, std::domain_error);
}

TEST(BigIntTest, HugeValuesNarrowToTheNearestAndStillMakeFractions) {
    const BigInt huge = BigInt::parse("1" + std::string(400, '0'));
    EXPECT_EQ(huge.toInt(), std::numeric_limits<int>::max());
    EXPECT_EQ((0 - huge).toInt64(), std::numeric_limits<std::int64_t>::min());
    // 10^400 does not fit a double, so the fraction cannot come from converting both sides first.
    EXPECT_EQ(huge.fractionOf(huge * 4), 0.25);
    EXPECT_EQ(huge.fractionOf(0), 0.0);
}

} // namespace
} // namespace Platform
