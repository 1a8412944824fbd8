#pragma once

#include "framework/tables/TableRow.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

#include <string>
#include <string_view>
#include <vector>

namespace Glimmerstep {

/// Gold amounts as the player sees them: a short head, cut (never rounded) decimals, and a letter suffix from " A" to
/// " ZZ" that counts the digit groups left out.
namespace BigIntHelper {

/// The usual form, with two digits to a unit: 1234 is "12.34 A". Up to `setUnitCount` units are written in full.
std::string BigIntToString(const BigInt& amount, int setUnitCount = 1, int pointCount = 2);
/// The form of a dancer's income, from decimal text, with three digits to a unit: "1234" is "1.2 A".
std::string BigIntToString(std::string_view decimalText, int setUnitCount = 1, int pointCount = 2);

/// Reads a table cell of amounts separated by commas.
std::vector<BigInt> toListBigInt(TableRow::Cells& cells);

/// The amount at `d` of the way from `p0` to `p1`, for counters that roll.
BigInt lerp(const BigInt& p0, const BigInt& p1, float d);

} // namespace BigIntHelper

} // namespace Glimmerstep
