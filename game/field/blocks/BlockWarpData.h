#pragma once

#include "game/field/blocks/BlockData.h"

#include <functional>

namespace Engine {
class Curve;
class Text;
} // namespace Engine

namespace Glimmerstep {

/// One end of a pair of portals. A layer that leaves the cell through it slides out of sight, while a copy slides
/// into the partner's cell. Unturned, it lies along the bottom of its cell and takes what falls in from above.
class BlockWarpData final : public BlockData {
public:
    static void build(Object& root);

    void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) override;
    BlockDataCreateData exportBlockDataCreateData() const override;

    int warpId() const { return m_warpId; }
    /// Ignores ids of 0 or less.
    void setWarpId(int id);
    /// The partner; null for a warp that has none, which then takes nothing.
    BlockWarpData* warpOutBlock() const { return m_warpOutBlock; }
    void setWarpOutBlock(BlockWarpData* partner) { m_warpOutBlock = partner; }

    eBlockRotate eRot() const { return m_eRot; }
    void setLocalCoordByRotate(eBlockRotate rotation);
    /// The side of the cell that the portal faces: layers enter from there, and copies leave towards it.
    Coord localEntranceCoord() const { return rotated(Step::Up, m_eRot); }
    bool equalEntranceCoord(Coord step) const { return localEntranceCoord() == step; }
    bool isDropInWarp() const { return equalEntranceCoord(Step::Up); }
    bool isDropOutWarp() const { return equalEntranceCoord(Step::Down); }
    /// Whether falling layers pass through the pair: one end takes them in, and the other lets them fall on.
    bool isDropPair() const;

    /// Sends a layer of this cell through. False, with nothing changed, when the other end has no room.
    bool warpIn(BlockData& layer, float moveTime, const Curve* curve);

private:
    /// Is given the time that a cell takes at the speed reached.
    using Arrival = std::function<void(BlockData& layer, float lastMoveTime)>;

    bool admits(BlockData& layer) const;
    void warpOut(BlockData& layer, float moveTime, const Curve* curve);
    static void arrive(BlockData& copy, float lastMoveTime);
    void slide(BlockData& layer, Vec2 end, const Curve* curve, float moveTime, Arrival onArrival);
    Routine coMove(BlockDataRef layer, Vec2 end, const Curve* curve, float moveTime, Arrival onArrival);

    Object* m_effectWarp = nullptr;
    /// Covers the cell behind the portal while a layer slides.
    Object* m_maskBlock = nullptr;
    Text* m_textWarpId = nullptr;
    Ref<BlockWarpData> m_warpOutBlock;
    int m_warpId = 0;
    int m_slideCount = 0;
    eBlockRotate m_eRot = eBlockRotate::Rot0;
};

} // namespace Glimmerstep
