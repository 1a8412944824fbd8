/*
 * Plays one round of the finale as a coroutine. A round that finds bonus mode not yet set clears
 * the combo and shows the toast; after that, moves left are traded one by one for line blocks, and
 * these go off together with the special blocks. The round ends by sending the board back to
 * settle, and in bonus mode the turn end then leads straight to CheckEnd, where the host is asked
 * again.
 */
#include "game/field/turn/FieldStateMachineBonusMode.h"

#include "framework/core/SystemHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/GameFieldManager.h"
#include "game/field/RandomPick.h"
#include "game/field/effects/BlockEffect.h"
#include "game/foundation/Names.h"

#include <algorithm>

namespace Glimmerstep {

namespace {

constexpr float kPauseBeforeToast = 1;
constexpr float kToastTime = 2;
constexpr float kPauseForToast = 2.5f;
constexpr float kPausePerChange = 0.3f;
constexpr float kPauseBeforeFiring = 1;

} // namespace

void FieldStateMachineBonusMode::onBegin(const Args&) {
    m_fieldMgr.startRoutine(coBonus());
}

Routine FieldStateMachineBonusMode::coBonus() {
    FieldHost& host = m_fieldMgr.host();
    host.endCombo(0);
    if (!m_fieldMgr.isBonusMode()) {
        m_fieldMgr.blockCombo().clear();
        co_await seconds(kPauseBeforeToast);
        host.showBonusToast(kToastTime);
        co_await seconds(kPauseForToast);
    }
    m_fieldMgr.setIsBonusMode(true);

    // Emptied even when no moves are left, because matchingBlocks reads the list in each round and
    // would otherwise set off the cells of the round before.
    m_changedCells.clear();
    if (host.fieldTurn() > 0) {
        Routine change = coChangeBonusBlocks();
        co_await change;
        co_await seconds(kPauseBeforeFiring);
    }
    // With nothing to change and nothing to fire, every further round would find the same board.
    if (m_fieldMgr.getSpecialCells().empty())
        host.decreaseFieldTurn(host.fieldTurn());

    matchingBlocks();
    m_fieldMgr.startFreeMatching(false);
}

Routine FieldStateMachineBonusMode::coChangeBonusBlocks() {
    // Fixed before the loop, since each change takes a move from fieldTurn. With 7 moves and a
    // table value of 5, up to five cells change and 2 moves remain for the next round.
    const int count = std::min(m_fieldMgr.host().fieldTurn(), tables().getCommonIntValue(eCommon::MakeBonusBlock));
    std::vector<Block*> cells = m_fieldMgr.getPlainCells();
    SystemHelper::shuffle(cells);
    for (Block* cell : cells) {
        if (std::ssize(m_changedCells) >= count)
            break;
        // A cell that cannot change costs neither a move nor a pause.
        if (!changeToLineBlock(*cell))
            continue;
        m_changedCells.push_back(cell);
        co_await seconds(kPausePerChange);
        m_fieldMgr.host().decreaseFieldTurn(1);
    }
}

bool FieldStateMachineBonusMode::changeToLineBlock(Block& cell) {
    BlockData& block = *cell.getBlockData();
    // The new row keeps the block's colour, so it is looked up while the old block is still there.
    // Both tests come before Dispose: a refused cell keeps its block untouched.
    const BlockRow* line = pickAtRandom(table<BlockTable>().getSameTypes(block.colorType(), eBlockMakeType::Making1));
    if (!line || !block.isMatchable())
        return false;
    block.Dispose();
    BlockEffect::show(ePoolEffect::ChangeSymbolEffect, cell.position());
    cell.loadBlockData(line->id, {.makingAni = true});
    m_fieldMgr.sendScore(tables().getCommonIntValue(eCommon::BonusBlockScore), cell.position());
    return true;
}

void FieldStateMachineBonusMode::matchingBlocks() {
    for (Block* cell : m_changedCells)
        cell->doneMatching();
    // Blocks are read from the cells afresh here, so a cell without one is passed over.
    for (const Block* cell : m_fieldMgr.blocks())
        if (BlockData* block = cell->getBlockData(); block && block->isSpecial())
            block->doneMatching();
}

} // namespace Glimmerstep
