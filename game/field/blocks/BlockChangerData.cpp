/*
 * Runs a block that recolours a neighbour at the end of each turn. turnEnd() starts a routine that
 * shows the effect, waits, picks a matchable neighbour and swaps its layer for another colour of
 * the same kind. The state stays TurnEnd until that is done.
 */
#include "game/field/blocks/BlockChangerData.h"

#include "engine/scene/Object.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/RandomPick.h"
#include "game/field/grid/FieldManager.h"

namespace Glimmerstep {

namespace {

constexpr float kWorkTime = 0.5f;

/// The other rows of the layer's kind, in the colours that drop on its stage.
std::vector<int> variantsOf(const BlockData& layer) {
    const BlockTable& blocks = table<BlockTable>();
    const std::vector<const BlockRow*> sameKind = blocks.getSameMakeTypes(layer.makeType());
    // A row is listed once for every allowed block of its colour, so a colour allowed twice is
    // twice as likely.
    std::vector<int> ids;
    for (const int allowedId : layer.parent()->field().limitBlocks())
        for (const BlockRow* row : sameKind)
            if (row->id != layer.tableId() && row->isMatchable() && row->isMixMatchable() &&
                row->matchType == blocks.getRow(allowedId)->matchType && row->mixMatchType == layer.mixMatchType())
                ids.push_back(row->id);
    return ids;
}

void recolour(Block& cell) {
    BlockData& layer = *cell.getMatchableBlockData();
    const int newId = pickAtRandom(variantsOf(layer));
    // pickAtRandom() gives 0 when there is no other colour to change to, and the neighbour stays
    // as it is.
    if (newId == 0)
        return;
    // Read before the old layer is disposed of, so that the new one goes on with the turns that
    // were left.
    const int turnsLeft = layer.exportBlockDataCreateData().turnLimit;
    // Loading counts every kind but the ordinary one onto its mission, so the old layer has to come off it.
    if (layer.makeType() == eBlockMakeType::Normal)
        layer.Dispose();
    else
        layer.countOffAndDispose();
    cell.loadBlockData(newId, {.makingAni = true, .turnLimit = turnsLeft});
}

} // namespace

void BlockChangerData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    BlockData::initialize(data, makingAni, isWarpOut);
    m_changeCount = data.blockInitRow->changeCount;
    // The object is pooled, and disposal in the middle of the work stops the routine before it can
    // hide the effect.
    m_effect->setActive(false);
}

void BlockChangerData::turnEnd() {
    BlockData::turnEnd();
    setState(eState::TurnEnd);
    startRoutine(coTurnEnd());
}

Routine BlockChangerData::coTurnEnd() {
    m_effect->setActive(true);
    co_await seconds(kWorkTime);
    // Picked after the wait, so the choice fits the board as it is then; without a candidate only
    // the effect is seen.
    if (Block* neighbour = pickNeighbour())
        recolour(*neighbour);
    m_effect->setActive(false);
    setState(eState::None);
}

Block* BlockChangerData::pickNeighbour() const {
    const std::vector<Block*> cells =
        parent()->field().getAroundRandomMatchableBlocks(parent()->coord(), m_changeCount);
    return cells.empty() ? nullptr : cells.front();
}

} // namespace Glimmerstep
