#pragma once

#include "game/data/tables/BlockTables.h"
#include "game/field/grid/Coord.h"

#include <string>

namespace Glimmerstep {

/// One swap: the pressed cell and the cell it trades blocks with. A new record is a cleared one.
class BlockSwapData {
public:
    BlockSwapData() = default;
    BlockSwapData(Coord begin, Coord end);

    eSwapDir swapDir() const { return m_swapDir; }
    Coord begin() const { return m_begin; }
    Coord end() const { return m_end; }

    /// Sets both ends to the pressed cell.
    void setBeginBlockIndex(Coord cell) { m_begin = m_end = cell; }
    /// Returns `isEnableSwap`.
    bool setEndBlockIndex(Coord cell);
    /// Whether both cells are set and share a side.
    bool isEnableSwap() const;
    void clear() { *this = {}; }

    BlockSwapData makeUndoSwapData() const { return {m_end, m_begin}; }
    std::string toString() const;

private:
    static constexpr Coord kUnset{-1, -1};

    void CalcSwapDir();

    eSwapDir m_swapDir = eSwapDir::None;
    Coord m_begin = kUnset;
    Coord m_end = kUnset;
};

} // namespace Glimmerstep
