/*
 * Computes how a value grows with its level, linearly or in compound steps.
 */
#include "game/data/tables/LevelFormula.h"

namespace Glimmerstep {

BigInt LevelFormula::CalcLevelToValue(int level, int increase, const BigInt& value) {
    // Level 3 with an increase of 5 turns 10 into 20; levels 0 and 1 both give 10.
    return level <= 0 ? value : value + BigInt(level - 1) * increase;
}

int LevelFormula::CalcLevelToValue(int level, float rate, int value) {
    // At a rate of 0.15, 10 gains 1 and becomes 11, then gains 1 again.
    for (int step = 0; step < level; ++step)
        value += static_cast<int>(static_cast<float>(value) * rate);
    return value;
}

BigInt LevelFormula::CalcLevelToValue(int level, float rate, BigInt value) {
    constexpr int kPrecision = 10000;
    // The BigInt steps use whole numbers alone, so the rate is held in ten-thousandths: 0.15
    // becomes 1500.
    const int scaledRate = static_cast<int>(rate * kPrecision);
    for (int step = 0; step < level; ++step)
        value += value * scaledRate / kPrecision;
    return value;
}

} // namespace Glimmerstep
