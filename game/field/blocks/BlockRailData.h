#pragma once

#include "game/field/blocks/BlockData.h"

namespace Glimmerstep {

/// One piece of a conveyor belt. It stays in its cell; `RailBlockController` carries the block that stands on it.
class BlockRailData final : public BlockData {
public:
    /// Unturned, a straight rail runs from left to right and a corner from the top to the right.
    enum class eRailType { Straight, Corner };

    static void build(Object& root, eRailType railType);

    void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) override;
    BlockDataCreateData exportBlockDataCreateData() const override;

    eBlockRotate eRot() const { return m_eRot; }
    void setLocalCoordByRotate(eBlockRotate rotation);
    bool isFlip() const { return m_isFlip; }
    /// Mirrors the unturned rail from left to right.
    void setIsFlip(bool isFlip);

    /// The step to the cell that blocks come from.
    Coord localEntranceCoord() const { return placed(m_localDefaultEntranceCoord); }
    /// The step to the cell that blocks leave for.
    Coord localExitCoord() const { return placed(m_localDefaultExitCoord); }

private:
    Coord placed(Coord step) const { return rotated({m_isFlip ? -step.r : step.r, step.c}, m_eRot); }

    eBlockRotate m_eRot = eBlockRotate::Rot0;
    Coord m_localDefaultEntranceCoord;
    Coord m_localDefaultExitCoord;
    bool m_isFlip = false;
};

} // namespace Glimmerstep
