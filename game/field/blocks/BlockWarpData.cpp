/*
 * Carries a layer through a pair of warps as two slides that take the same time. The original
 * leaves its cell and slides to the entrance's mask, where it is disposed of; a copy made from its
 * exported data slides from the exit's mask to the exit's cell. Both go through slide and coMove
 * and differ in what happens on arrival. There the copy comes out of its warping state and, while
 * the field matches and drops, goes on falling or lands.
 */
#include "game/field/blocks/BlockWarpData.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "framework/core/Console.h"
#include "framework/math/Mover.h"
#include "game/field/GameFieldManager.h"
#include "game/field/blocks/BlockTurnLimitData.h"

namespace Glimmerstep {

using eCase = FieldStateMachine::eCase;

void BlockWarpData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    BlockData::initialize(data, makingAni, isWarpOut);
    m_warpOutBlock = nullptr;
    // setWarpId ignores 0 and below, so without this a reused object could keep its former id.
    m_warpId = 0;
    m_slideCount = 0;
    m_effectWarp->setActive(false);
    m_maskBlock->setActive(false);
    m_textWarpId->setText("");
    m_textWarpId->object().setActive(parent()->field().showsWarpIds());
    setWarpId(data.warpId);
    setLocalCoordByRotate(data.eRotate);
    parent()->field().onWarpLoaded(m_warpId);
}

BlockDataCreateData BlockWarpData::exportBlockDataCreateData() const {
    BlockDataCreateData data = BlockData::exportBlockDataCreateData();
    data.eRotate = m_eRot;
    data.warpId = m_warpId;
    return data;
}

void BlockWarpData::setWarpId(int id) {
    if (id <= 0)
        return;
    m_warpId = id;
    m_textWarpId->setText(fmt::format("warpId_{}", id));
}

void BlockWarpData::setLocalCoordByRotate(eBlockRotate rotation) {
    m_eRot = rotation;
    object().setRotation(degreesOf(rotation));
    // Turns the label back by the root's angle, so that it stays upright.
    m_textWarpId->object().setRotation(-degreesOf(rotation));
    Console::trace("[localEntranceCoord] {0} ({1}, {2})", parent()->object().name(), localEntranceCoord().r,
                   localEntranceCoord().c);
}

bool BlockWarpData::isDropPair() const {
    // True for a vertical pair whose mouths face opposite ways: an entrance step of (0, 1) here
    // needs (0, -1) at the other end.
    return m_warpOutBlock && localEntranceCoord().r == 0 && m_warpOutBlock->equalEntranceCoord(-localEntranceCoord());
}

bool BlockWarpData::admits(BlockData& layer) const {
    const Block* exit = m_warpOutBlock ? m_warpOutBlock->parent() : nullptr;
    if (!exit || exit->isBgEmpty() || !layer.parent() || layer.state() == eState::Warping)
        return false;
    // Rails move all their blocks at once, so whatever stands at the other end is about to leave.
    return exit->isVacant() || (playField() && playField()->isIn(eCase::TurnEnd));
}

bool BlockWarpData::warpIn(BlockData& layer, float moveTime, const Curve* curve) {
    if (!admits(layer))
        return false;
    if (auto* countDown = dynamic_cast<BlockTurnLimitData*>(&layer))
        countDown->fadeOutText(moveTime / 2);
    // The cell is free from now on, although the original is still seen sliding.
    layer.parent()->removeBlockData(layer);
    m_warpOutBlock->warpOut(layer, moveTime, curve);
    slide(layer, m_maskBlock->position(), curve, moveTime, [](BlockData& original, float) { original.Dispose(); });
    return true;
}

void BlockWarpData::warpOut(BlockData& layer, float moveTime, const Curve* curve) {
    const BlockDataCreateData data = layer.exportBlockDataCreateData();
    // isWarpOut marks the layer as a continuation, which lets a kind such as slime skip what it
    // does for a new one.
    BlockData* copy = parent()->loadBlockData(layer.tableId(), {.turnLimit = data.turnLimit,
                                                                .eRot = data.eRotate,
                                                                .isFlip = data.isFlip,
                                                                .warpId = data.warpId,
                                                                .isWarpOut = true});
    if (!copy)
        return;
    copy->warpTrail() = layer.warpTrail();
    copy->object().setPosition(m_maskBlock->position());
    if (auto* countDown = dynamic_cast<BlockTurnLimitData*>(copy))
        countDown->showText(false);
    slide(*copy, parent()->position(), curve, moveTime, arrive);
}

void BlockWarpData::arrive(BlockData& copy, float lastMoveTime) {
    // The mask and the number are put right before the state is tested, so a copy that was hit on
    // the way gets its normal look too.
    copy.setActiveMask(false);
    if (auto* countDown = dynamic_cast<BlockTurnLimitData*>(&copy))
        countDown->showText(true);
    // A blast may have cleared it on the way.
    if (copy.state() != eState::Warping)
        return;
    // Comes before the call below, since a layer that is still warping would be refused by the
    // next warp.
    copy.setState(eState::None);
    GameFieldManager* field = copy.parent()->field().playField();
    if (field && field->isIn(eCase::MatchAndDrop) && !copy.isActiveAction())
        field->blockDropping().fallOnOrLand(copy, lastMoveTime);
}

void BlockWarpData::slide(BlockData& layer, Vec2 end, const Curve* curve, float moveTime, Arrival onArrival) {
    layer.setState(eState::Warping);
    layer.setActiveMask(true);
    // Off and on again, so that the flash restarts when a second layer follows closely.
    m_effectWarp->setActive(false).setActive(true);
    startRoutine(coMove(&layer, end, curve, moveTime, std::move(onArrival)));
}

// The layer and the arrival are held by value because the routine outlives the call that starts
// it. The curve is only pointed to and has to last as long as the slide.
Routine BlockWarpData::coMove(BlockDataRef layer, Vec2 end, const Curve* curve, float moveTime, Arrival onArrival) {
    // Slides can overlap, so they are counted: with two under way, the first to end lowers the
    // count from 2 to 1 and the mask stays on.
    m_maskBlock->setActive(++m_slideCount > 0);
    Mover mover;
    mover.initialize(layer->position(), end, moveTime);
    for (bool hasArrived = false; !hasArrived;) {
        co_await nextFrame();
        mover.update(frameTime().delta(), nullptr, curve, [&](bool arrived, Vec2) { hasArrived = arrived; });
        // The layer may have gone back to its pool during the wait. The loop then ends early, the
        // count below still drops, and no arrival is reported.
        if (!layer)
            break;
        layer->object().setPosition(mover.curPos());
    }
    m_maskBlock->setActive(--m_slideCount > 0);
    if (layer)
        onArrival(*layer, mover.calvLastMoveTime());
}

} // namespace Glimmerstep
