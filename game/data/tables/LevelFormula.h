#pragma once

#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

namespace Glimmerstep {

/// How a value grows with a level. Each step of compound growth is cut to a whole number.
namespace LevelFormula {

/// Linear growth: `value` at level 1, and `increase` more for each level above it.
BigInt CalcLevelToValue(int level, int increase, const BigInt& value);
/// Compound growth by `rate` (0.15 is 15%), applied `level` times.
int CalcLevelToValue(int level, float rate, int value);
BigInt CalcLevelToValue(int level, float rate, BigInt value);

} // namespace LevelFormula

} // namespace Glimmerstep
