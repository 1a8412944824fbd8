/*
 * Gives the concrete actions their common frame. initialize() keeps the create data and the
 * starting cell, then runs the subclass's action(), which picks its cells with rows(), columns()
 * or square() and shows its effects through the helpers here. endAction() hands the action to the
 * manager, which drops it from the running list and disposes of it.
 */
#include "game/field/actions/BlockAction.h"

#include "game/field/GameFieldManager.h"
#include "game/field/effects/BlockEffect.h"
#include "game/field/effects/BlockLightningEffect.h"

namespace Glimmerstep {

void BlockAction::initialize(const BlockActionCreateData& createData) {
    m_data = createData;
    // Kept apart from the block, whose parent is cleared on disposal, because effects and scores
    // still need the cell afterwards.
    m_origin = m_data.blockData->parent();
    action();
}

void BlockAction::Dispose() {
    m_data = {};
    GameBasePool::Dispose();
}

void BlockAction::endAction() {
    fieldMgr().blockActionMgr().endAction(*this);
}

BlockData* BlockAction::beginLayer() const {
    const std::optional<BlockSwapData>& swap = swapData();
    return swap ? fieldMgr().getBlock(swap->begin())->getBlockData() : nullptr;
}

BlockData* BlockAction::endLayer() const {
    const std::optional<BlockSwapData>& swap = swapData();
    return swap ? fieldMgr().getBlock(swap->end())->getBlockData() : nullptr;
}

std::vector<Block*> BlockAction::rows(int reach) const {
    // Here `c` selects the row and `r` runs along it: reach 1 at c = 4 starts at c = 3 and takes
    // three rows.
    return fieldMgr().getAreaBlocks({0, origin().coord().c - reach}, kMaxGridSide, 2 * reach + 1);
}

std::vector<Block*> BlockAction::columns(int reach) const {
    return fieldMgr().getAreaBlocks({origin().coord().r - reach, 0}, 2 * reach + 1, kMaxGridSide);
}

std::vector<Block*> BlockAction::square(int reach) const {
    return fieldMgr().getAreaBlocks(origin().coord() + Coord{-reach, -reach}, 2 * reach + 1, 2 * reach + 1);
}

void BlockAction::showEffect(float rotation) const {
    BlockEffect::show(effectId(), origin().position(), rotation);
}

void BlockAction::showLightning(const Object& from, Object& to) const {
    BlockLightningEffect::show(effectId(), from, to, kLightningTime);
}

void BlockAction::shake(Shake strength) const {
    fieldMgr().shakeCamera(strength.duration, strength.magnitude);
}

} // namespace Glimmerstep
