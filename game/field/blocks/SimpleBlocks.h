#pragma once

#include "game/field/blocks/BlockData.h"
#include "game/field/grid/BlockSwapData.h"

#include <optional>

// The kinds of layer that differ only in what a hit does to them.

namespace Glimmerstep {

/// An ordinary coloured block. A hit on it also reaches what lies under it.
class BlockNormalData : public BlockData {
public:
    void doneMatching() override;

protected:
    /// Loses a hit point. False when the hit was ignored or went to a cover.
    bool takeHit();
};

/// A line block, a bomb or a colour bomb. A hit fires its action, which then removes it.
class BlockMakingData final : public BlockNormalData {
public:
    void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) override;
    void doneMatching() override;

    /// Handed to the action.
    const std::optional<BlockSwapData>& swapData() const { return m_swapData; }
    void setSwapData(std::optional<BlockSwapData> swapData) { m_swapData = swapData; }

private:
    std::optional<BlockSwapData> m_swapData;
};

/// Anything that is only there to be broken: a crate, a cover, a coat on the floor.
class BlockObstacleData final : public BlockData {
public:
    void doneMatching() override;
};

/// Leaves a random special block behind when it is destroyed.
class BlockColorfulJellyData final : public BlockData {
public:
    void doneMatching() override;

private:
    void createMakingBlock();
};

/// A collectible. Nothing damages it; it leaves the board by coming to rest on an exit.
class BlockStuffData final : public BlockData {
public:
    void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) override;
    void dropEnd() override;
    void doneMatching() override;

private:
    /// Collects it. False when its cell has no exit.
    bool matching();
};

/// The exit for collectibles, which hangs at the bottom of its cell.
class BlockStuffHoleData final : public BlockData {
public:
    static void build(Object& root);

    void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) override;
    void doneMatching() override {}
};

} // namespace Glimmerstep
