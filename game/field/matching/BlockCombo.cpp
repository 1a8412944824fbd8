/*
 * Scores each shape by its place in the turn; a match score below 1 counts as 1.
 */
#include "game/field/matching/BlockCombo.h"

#include "framework/core/Console.h"
#include "game/foundation/Glimmerstep.h"

#include <algorithm>

namespace Glimmerstep {

int BlockCombo::CalcScore(int matchScore, int bonusScore) {
    // The count rises before it multiplies: a second shape with score 50 and bonus 10 gives 10 +
    // 50 * 2 = 110.
    return bonusScore + std::max(matchScore, 1) * ++m_comboCount;
}

void BlockCombo::clear() {
    Console::debug("clear combo!!");
    m_comboCount = 0;
}

} // namespace Glimmerstep
