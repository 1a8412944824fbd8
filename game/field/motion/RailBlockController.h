#pragma once

#include "game/field/blocks/BlockData.h"

#include <vector>

namespace Glimmerstep {

class BlockRailData;

/// Finds the chains that a stage's rails form, open or closed, and once a turn carries every block on them that has
/// room ahead one cell on. A chain may go on through a warp.
class RailBlockController {
public:
    explicit RailBlockController(GameFieldManager& fieldMgr) : m_fieldMgr(fieldMgr) {}

    /// Call after the stage has loaded.
    void collectAllRailBlocks();
    bool isRailBlockInField() const { return !m_collectBlocksList.empty(); }
    void moveRailBlocks();

    /// Whether the block on `rail` may move: only movable blocks stand between it and a free rail, or itself.
    bool checkMove(const BlockRailData& rail) const;

private:
    /// From its last rail back to its first.
    using Chain = std::vector<BlockRailData*>;

    struct Move {
        BlockData* rider;
        const BlockRailData* from;
        Block* to;
    };

    std::vector<Move> planMoves() const;
    void moveBlockData(const Move& move) const;

    GameFieldManager& m_fieldMgr;
    std::vector<Chain> m_collectBlocksList;
};

} // namespace Glimmerstep
