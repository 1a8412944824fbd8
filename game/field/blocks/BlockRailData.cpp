/*
 * Applies a rail's mirroring and rotation to its object and exports both, so that a copy lies the
 * same way.
 */
#include "game/field/blocks/BlockRailData.h"

#include "engine/scene/Object.h"

namespace Glimmerstep {

void BlockRailData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    BlockData::initialize(data, makingAni, isWarpOut);
    setIsFlip(data.isFlip);
    setLocalCoordByRotate(data.eRotate);
}

BlockDataCreateData BlockRailData::exportBlockDataCreateData() const {
    BlockDataCreateData data = BlockData::exportBlockDataCreateData();
    data.eRotate = m_eRot;
    data.isFlip = m_isFlip;
    return data;
}

void BlockRailData::setLocalCoordByRotate(eBlockRotate rotation) {
    m_eRot = rotation;
    object().setRotation(degreesOf(rotation));
}

// The negative scale mirrors only the picture; placed() negates r to keep the entrance and exit
// steps in line with it.
void BlockRailData::setIsFlip(bool isFlip) {
    m_isFlip = isFlip;
    object().setScale({isFlip ? -1 : 1, 1});
}

} // namespace Glimmerstep
