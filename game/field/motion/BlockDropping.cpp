/*
 * Makes blocks fall one step at a time and keeps each moving one in m_drops. makeDropBlock sends a
 * layer into a warp, or moves it to its target cell at once and lets the picture follow; a vacated
 * top cell gets a new block. Each frame update advances the drops, and an arrival tries to fall
 * on, lands if it cannot, and calls down the next block above. beginSettling must open each round,
 * since it restarts the refill count and makes old warp trails void.
 */
#include "game/field/motion/BlockDropping.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "game/field/GameFieldManager.h"
#include "game/field/RandomPick.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/foundation/settings/GameSettings.h"

#include <algorithm>

namespace Glimmerstep {

namespace {

using eState = BlockData::eState;

/// With one or two colours a cascade can feed itself for ever. After this many new blocks it is given another colour.
constexpr int kRefillsOfARunawayCascade = 1000;

float baseDropTime() {
    return GameSettings::instance().block.dropTime;
}

bool isTakenOutOfPlay(const BlockData& layer) {
    return layer.state() == eState::Matching || layer.isActiveAction();
}

} // namespace

void BlockDropping::beginSettling() {
    // Trails carry the number of the round they were made in, so raising it voids them all without
    // visiting a single layer.
    ++m_settling;
    m_refillCount = 0;
}

bool BlockDropping::containDrop(const BlockData& layer) const {
    // The state alone is not enough: a layer that has just arrived is still Dropping but has lost
    // its entry, and must be free to fall again.
    return layer.state() == eState::Dropping && std::ranges::find(m_drops, &layer, &Drop::layer) != m_drops.end();
}

void BlockDropping::makeDroppingBlocks() {
    for (Block* cell : m_fieldMgr.blocks())
        makeDropBlock(*cell);
}

void BlockDropping::makeDroppingVerticalBlocks(int r) {
    // Goes from the bottom up, so each block that moves away leaves its cell open for the one
    // above in the same pass. A column off the grid gives null at once and is skipped.
    for (Block* cell = m_fieldMgr.getBlock({r, 0}); cell; cell = cell->neighbour(Step::Up))
        makeDropBlock(*cell);
}

void BlockDropping::makeDroppingAround(const Block& gap) {
    const int r = gap.coord().r;
    const int side = tossCoin() ? -1 : 1;
    // The gap's own column goes first and so has first claim on it. With r 4 and side -1 the order
    // is 4, 3, 5.
    for (const int column : {r, r + side, r - side})
        makeDroppingVerticalBlocks(column);
}

bool BlockDropping::makeDropBlock(Block& cell) {
    return makeDropBlock(cell, true, baseDropTime());
}

bool BlockDropping::makeDropBlock(Block& cell, bool firstDrop, float dropTime) {
    BlockData* layer = cell.getBlockData();
    if (!layer)
        return addTopDrop(cell);
    if (isTakenOutOfPlay(*layer) || layer->state() == eState::Warping || containDrop(*layer))
        return false;
    if (!layer->isGravity())
        return addTopDrop(cell);

    if (BlockWarpData* warp = m_fieldMgr.getWarp(cell); warp && warp->isDropInWarp())
        return enterWarp(*warp, *layer, dropTime, firstDrop ? &m_fieldMgr.blockAnimation().dropAccel : nullptr);

    Block* target = searchTarget(cell);
    if (!target)
        return false;
    // The layer must change cells before addDrop, which takes the end point from its parent, and
    // before addTopDrop, which needs this cell vacant.
    target->setChildBlockData(layer);
    // A block that falls on is still Dropping and gets no acceleration curve, so it does not start
    // slowly again at every cell.
    addDrop(*layer, cell.position(), firstDrop || layer->state() == eState::None, dropTime);
    addTopDrop(cell);
    return true;
}

Block* BlockDropping::searchTarget(const Block& from) const {
    const FieldManager::DropTarget straight = m_fieldMgr.searchDownDroppableBlock(from);
    if (!straight.downBoth)
        return straight.block;

    const auto diagonal = [&](Coord side) -> Block* {
        Block* cell = from.neighbour(side + Step::Down);
        // A diagonal cell is left alone if something will come down the column beside this block,
        // which would fill it from straight above.
        return cell && cell->isVacant() && !m_fieldMgr.isSearchUpDroppableBlock(from.coord() + side) ? cell : nullptr;
    };
    return pickEither(diagonal(Step::Left), diagonal(Step::Right));
}

bool BlockDropping::enterWarp(BlockWarpData& warp, BlockData& layer, float moveTime, const Curve* curve) {
    // Comes before the trail is touched, so waiting at a blocked warp does not use up the layer's
    // one passage.
    if (!warp.isDropPair() || !warp.warpOutBlock()->parent()->isVacant())
        return false;

    // A layer that comes back to a warp it has been through is falling in a circle, and has to stop somewhere.
    WarpTrail& trail = layer.warpTrail();
    if (trail.settling != m_settling)
        trail = {m_settling, {}};
    const auto entrance = std::size_t(warp.parent()->index());
    if (trail.cells[entrance])
        return false;
    trail.cells.set(entrance);

    m_fieldMgr.setIsLastDropping(false);
    return warp.warpIn(layer, moveTime, curve);
}

bool BlockDropping::addTopDrop(Block& cell) {
    if (!cell.isVacant() || !m_fieldMgr.isTopBlock(cell.coord()))
        return false;
    // Nothing falls into a warp's exit from above: it is fed by its partner.
    const BlockWarpData* warp = m_fieldMgr.getWarp(cell);
    if (warp && (warp->isDropInWarp() || warp->isDropPair()))
        return false;

    // Counts attempts since beginSettling; the extra colour limit comes at 1000, 2000 and so on.
    if (++m_refillCount % kRefillsOfARunawayCascade == 0)
        m_fieldMgr.AddAutoLimitBlock();
    // The new block is loaded one block height off its cell, and its own position is where the
    // fall starts.
    BlockData* layer = cell.loadRandBlockData({0, m_fieldMgr.blockSize().y});
    if (!layer)
        return false;
    layer->setActiveMask(true);
    addDrop(*layer, layer->position(), true, baseDropTime());
    return true;
}

void BlockDropping::addDrop(BlockData& layer, Vec2 start, bool firstDrop, float dropTime) {
    layer.setState(eState::Dropping);
    const Vec2 end = layer.parent()->position();
    m_drops.push_back({.blockData = &layer,
                       .accelerationCurve = firstDrop ? &m_fieldMgr.blockAnimation().dropAccel : nullptr,
                       .length = glm::distance(start, end)});
    m_drops.back().mover.initialize(start, end, dropTime);
    m_fieldMgr.setIsLastDropping(false);
}

void BlockDropping::update() {
    // An arrival starts further falls, which take their first step in the same frame.
    for (std::size_t i = 0; i < m_drops.size(); ++i)
        advance(i);
    std::erase_if(m_drops, [](const Drop& drop) { return !drop.blockData; });
}

void BlockDropping::advance(std::size_t dropIndex) {
    Drop& drop = m_drops[dropIndex];
    BlockData* layer = drop.blockData;
    if (!layer)
        return;
    const Vec2 before = drop.mover.curPos();
    // Time that the layer already used in this frame on its previous cell is taken off once, then
    // forgotten.
    const float timeSpent = std::exchange(drop.timeSpent, 0.0f);
    bool hasArrived = false;
    drop.mover.update(std::max(frameTime().delta() - timeSpent, 0.0f), nullptr, drop.accelerationCurve,
                      [&](bool arrived, Vec2) { hasArrived = arrived; });
    layer->object().setPosition(drop.mover.curPos());

    // The entry is emptied before arrive runs, or containDrop would still find it and refuse the
    // next fall. A layer taken out of play also ends its drop here, but without arriving.
    if (hasArrived || isTakenOutOfPlay(*layer))
        drop.blockData = nullptr;
    if (!hasArrived || isTakenOutOfPlay(*layer))
        return;

    const float lastMoveTime = drop.mover.calvLastMoveTime();
    // The share of the last move's time that this step needed: with 0.1 for the whole length and a
    // fifth of it covered, 0.02. It is worked out before arrive, which can add to m_drops and
    // leave the drop reference dangling.
    const float timeToArrive = lastMoveTime * glm::distance(before, drop.mover.curPos()) / drop.length;
    arrive(*layer, lastMoveTime);
    // It falls on for just the rest of the frame, or it would jerk at every cell.
    if (const auto next = std::ranges::find(m_drops, layer, &Drop::layer); next != m_drops.end())
        next->timeSpent = timeSpent + timeToArrive;
}

void BlockDropping::arrive(BlockData& layer, float lastMoveTime) {
    // Read first, because falling on gives the layer another parent.
    const Coord above = layer.parent()->coord() + Step::Up;
    layer.setActiveMask(false);
    fallOnOrLand(layer, lastMoveTime);
    if (Block* next = m_fieldMgr.searchUpDroppableBlock(above))
        makeDropBlock(*next);
}

void BlockDropping::fallOnOrLand(BlockData& layer, float lastMoveTime) {
    makeDropBlock(*layer.parent(), false, lastMoveTime);
    // The return value of makeDropBlock may speak of a new block at the top, so the layer itself
    // is asked whether it moved on.
    if (!containDrop(layer) && layer.state() != eState::Warping)
        layer.dropEnd();
}

} // namespace Glimmerstep
