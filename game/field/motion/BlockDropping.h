#pragma once

#include "framework/math/Mover.h"
#include "game/field/blocks/BlockData.h"

#include <vector>

namespace Glimmerstep {

class BlockWarpData;

/// Gravity. Layers fall one cell at a time: straight down where they can, diagonally where they must, over holes and
/// through warps, and the top of each column is refilled. A falling layer already belongs to the cell it is heading
/// for.
class BlockDropping {
public:
    explicit BlockDropping(GameFieldManager& fieldMgr) : m_fieldMgr(fieldMgr) {}

    /// The board begins to settle anew.
    void beginSettling();
    /// Advances every fall by one frame.
    void update();
    bool isEmpty() const { return m_drops.empty(); }
    bool containDrop(const BlockData& layer) const;

    /// One fall step: lets the cell's block fall from rest, or refills the top of a column. True when something began
    /// to fall into or out of the cell.
    bool makeDropBlock(Block& cell);
    /// A fall step for every cell.
    void makeDroppingBlocks();
    /// A fall step for every cell of column `r`.
    void makeDroppingVerticalBlocks(int r);
    /// Fills a gap from its own column, and then from those on either side.
    void makeDroppingAround(const Block& gap);
    /// A layer has arrived in its cell at a speed of one cell in `lastMoveTime`.
    void fallOnOrLand(BlockData& layer, float lastMoveTime);

private:
    struct Drop {
        Mover mover;
        BlockDataRef blockData;
        const Curve* accelerationCurve = nullptr;
        float length = 0;
        /// The part of this frame that the layer spent finishing its previous fall.
        float timeSpent = 0;

        /// Null once the fall is over.
        BlockData* layer() const { return blockData; }
    };

    bool makeDropBlock(Block& cell, bool firstDrop, float dropTime);
    Block* searchTarget(const Block& from) const;
    bool enterWarp(BlockWarpData& warp, BlockData& layer, float moveTime, const Curve* curve);
    bool addTopDrop(Block& cell);
    void addDrop(BlockData& layer, Vec2 start, bool firstDrop, float dropTime);
    void advance(std::size_t dropIndex);
    void arrive(BlockData& layer, float lastMoveTime);

    GameFieldManager& m_fieldMgr;
    /// In the order in which they began.
    std::vector<Drop> m_drops;
    int m_settling = 0;
    int m_refillCount = 0;
};

} // namespace Glimmerstep
