/*
 * Records the two ends of a swap and derives its direction whenever the second end is set.
 */
#include "game/field/grid/BlockSwapData.h"

#include "framework/core/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace Glimmerstep {

BlockSwapData::BlockSwapData(Coord begin, Coord end) : m_begin(begin), m_end(end) {
    CalcSwapDir();
}

bool BlockSwapData::setEndBlockIndex(Coord cell) {
    m_end = cell;
    CalcSwapDir();
    return isEnableSwap();
}

bool BlockSwapData::isEnableSwap() const {
    // An unset end is -1, so one negative part is enough to refuse.
    const bool isSet = std::min({m_begin.r, m_begin.c, m_end.r, m_end.c}) >= 0;
    // Steps along both axes are added: (2,3) to (3,3) gives 1, a diagonal 2 and the same cell 0.
    return isSet && std::abs(m_begin.r - m_end.r) + std::abs(m_begin.c - m_end.c) == 1;
}

std::string BlockSwapData::toString() const {
    return fmt::format("beginRow {0}, beginCol {1}, endRow {2}, endCol {3}", m_begin.r, m_begin.c, m_end.r, m_end.c);
}

void BlockSwapData::CalcSwapDir() {
    // An equal r means the same column, hence a vertical swap.
    if (m_begin.r == m_end.r && m_begin.c != m_end.c) {
        Console::debug("swap vertical");
        m_swapDir = eSwapDir::Vertical;
    } else if (m_begin.c == m_end.c && m_begin.r != m_end.r) {
        Console::debug("swap horizon");
        m_swapDir = eSwapDir::Horizon;
    }
}

} // namespace Glimmerstep
