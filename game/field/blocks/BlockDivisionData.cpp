/*
 * Spreads slime over the board, either from its generators or through growOn and
 * searchCellToGrowOn. Growing takes two steps: growOn loads a slime layer into a cell, and that
 * layer's makeStart then clears out what it covers. A new slime tells the field's division
 * controller that none was damaged, a destroyed one that some was. A generator keeps its own count
 * of turns.
 */
#include "game/field/blocks/BlockDivisionData.h"

#include "engine/scene/Object.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/GameFieldManager.h"

#include <algorithm>

namespace Glimmerstep {

namespace {

constexpr int kAllAround = 9;
// As long as the Work animation that BlockLayouts.cpp gives the whirl, so the two need to change
// together.
constexpr float kGeneratorWorkTime = 0.5f;

bool survivesSlime(const BlockData& layer) {
    return layer.isPenetrate() || layer.makeType() == eBlockMakeType::StuffHole ||
           layer.makeType() == eBlockMakeType::ColorfulJelly;
}

} // namespace

BlockData* BlockDivisionData::growOn(Block& cell) {
    const std::vector<const BlockRow*> rows = table<BlockTable>().getSameMakeTypes(eBlockMakeType::Division);
    return rows.empty() ? nullptr : cell.loadBlockData(rows.front()->id, {.makingAni = true});
}

Block* BlockDivisionData::searchCellToGrowOn(const Block& origin) {
    const std::vector<Block*> cells = origin.field().getAroundRandomBlocks(origin.coord(), kAllAround);
    const auto found = std::ranges::find_if(cells, &Block::getMixMatchableBlockData);
    return found == cells.end() ? nullptr : *found;
}

void BlockDivisionData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    BlockData::initialize(data, makingAni, isWarpOut);
    // A copy that comes out of a warp is not new slime, so it leaves the controller's flag as it
    // is.
    if (GameFieldManager* field = playField(); field && !isWarpOut)
        field->divisionBlockController().isDamaged(false);
}

void BlockDivisionData::makeStart() {
    BlockData::makeStart();
    // countOffAndDispose takes layers out of the cell, so the loop runs over a copy of the list.
    const std::vector<BlockData*> layers(parent()->blockDatas().begin(), parent()->blockDatas().end());
    for (BlockData* layer : layers)
        if (layer != this && !survivesSlime(*layer))
            layer->countOffAndDispose();
}

void BlockDivisionData::doneMatching() {
    if (!canBeHit() || survivesDamage())
        return;
    payScore();
    startDoneMatchingEvent();
    if (GameFieldManager* field = playField())
        field->divisionBlockController().isDamaged(true);
}

void BlockDivisionGeneratorData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    BlockData::initialize(data, makingAni, isWarpOut);
    m_createCount = data.blockInitRow->createCount;
    m_baseTurn = m_turn = data.blockInitRow->turn;
    m_effect->setActive(false);
}

void BlockDivisionGeneratorData::turnEnd() {
    BlockData::turnEnd();
    startRoutine(coTurnEnd());
}

bool BlockDivisionGeneratorData::standDown() {
    for (const Block* cell : parent()->field().blocks()) {
        const BlockData* block = cell->getBlockData();
        if (!block)
            continue;
        const bool isSlime = block->makeType() == eBlockMakeType::Division;
        if (isSlime || (block->makeType() == makeType() && block->state() == eState::TurnEnd)) {
            // With a base of 3, slime leaves the count at 4, so growth waits for the fourth turn
            // end without slime. Another generator's work leaves 3, one turn less.
            m_turn = isSlime ? m_baseTurn + 1 : m_baseTurn;
            return true;
        }
    }
    return false;
}

Routine BlockDivisionGeneratorData::coTurnEnd() {
    const Block& cell = *parent();
    // The count drops only when the first two tests let it: a generator that stands down or has no
    // cell around it loses no turn.
    if (standDown() || cell.field().getAroundRandomBlocks(cell.coord(), 1).empty() || --m_turn > 0)
        co_return;
    Block* target = BlockDivisionData::searchCellToGrowOn(cell);
    // The count stays at 0 or below, so the next turn end tries again.
    if (!target)
        co_return;

    // Set before the wait, so that standDown in another generator can see this one at work.
    setState(eState::TurnEnd);
    m_effect->setActive(true);
    co_await seconds(kGeneratorWorkTime);
    BlockDivisionData::growOn(*target);
    m_turn = m_baseTurn;
    m_effect->setActive(false);
    setState(eState::None);
}

} // namespace Glimmerstep
