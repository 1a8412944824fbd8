/*
 * Shortens amounts by splitting their decimal digits into a head and whole units, then writes the
 * head, some of the digits after it and a suffix for the units left out. The two BigIntToString
 * forms share this path and differ in the digits per unit and the decimals allowed. The other
 * functions read a list of amounts and blend two of them in whole numbers.
 */
#include "game/foundation/BigIntHelper.h"

#include "game/foundation/ExtentionHelper.h"

#include <algorithm>
#include <sstream>

namespace Glimmerstep {
namespace {

constexpr int kLetters = 26;

// Unit 1 is " A", 26 is " Z", 27 is " AA" and 702 is " ZZ"; anything outside 1 to 702 gets no
// suffix.
std::string unitSuffix(int unit) {
    const auto letter = [](int index) { return static_cast<char>('A' + index); };
    if (unit < 1 || unit > kLetters + kLetters * kLetters)
        return "";
    if (unit <= kLetters)
        return {' ', letter(unit - 1)};
    return {' ', letter((unit - 1) / kLetters - 1), letter((unit - 1) % kLetters)};
}

/// A number split into the digits that are shown in full and the whole units that follow them.
struct Abbreviation {
    Abbreviation(std::string_view digits, int digitsPerUnit, int unitsInFull) {
        const int length = static_cast<int>(digits.size());
        // The length is rounded up to whole units, so the head keeps at least one digit of a
        // non-empty text. For "12345" with two digits to a unit and one in full, that is 3 - 1 = 2
        // units: head "1", rest "2345", shown as "1.23 B".
        unit = std::max(0, (length + digitsPerUnit - 1) / digitsPerUnit - std::max(unitsInFull, 1));
        head = digits.substr(0, length - unit * digitsPerUnit);
        rest = digits.substr(head.size());
    }

    std::string text(int pointCount) const {
        std::string result = ExtentionHelper::LongComma(BigInt::parse(head).toInt64());
        if (unit > 0 && pointCount > 0)
            result.append(".").append(rest.substr(0, pointCount));
        return result + unitSuffix(unit);
    }

    int unit;
    // Both views point into the constructor's text, which must outlive this object; hence the
    // local `digits` in BigIntToString.
    std::string_view head;
    std::string_view rest;
};

} // namespace

std::string BigIntHelper::BigIntToString(const BigInt& amount, int setUnitCount, int pointCount) {
    const std::string digits = amount.toString();
    return Abbreviation(digits, 2, setUnitCount).text(pointCount);
}

std::string BigIntHelper::BigIntToString(std::string_view decimalText, int setUnitCount, int pointCount) {
    const Abbreviation number(decimalText, 3, setUnitCount);
    // No more decimals than the head has digits: "1234" gives "1.2 A", while "12345" gives "12.34
    // A".
    return number.text(std::min(pointCount, static_cast<int>(number.head.size())));
}

std::vector<BigInt> BigIntHelper::toListBigInt(TableRow::Cells& cells) {
    std::vector<BigInt> amounts;
    // The added comma closes the last piece, so an empty cell still yields one piece.
    std::istringstream pieces(cells.toString() + ',');
    for (std::string piece; std::getline(pieces, piece, ',');)
        amounts.push_back(BigInt::parse(piece));
    return amounts;
}

BigInt BigIntHelper::lerp(const BigInt& p0, const BigInt& p1, float d) {
    constexpr int kSteps = 10000;
    if (d > 1)
        return p1;
    const auto weight = [](float share) { return static_cast<int>(share * kSteps); };
    // Multiplying before dividing keeps the fraction in whole numbers: from 100 to 200 at 0.25 is
    // (100 * 7500 + 200 * 2500) / 10000 = 125.
    return (p0 * weight(1 - d) + p1 * weight(d)) / kSteps;
}

} // namespace Glimmerstep
