/*
 * Runs the board's own actions as a chain of coroutines, in which each group acts and comes to
 * rest before the next one starts. When rails are due, they move alone and the board settles; a
 * second entry, told apart by m_isRunCompleteRail, does the rest. That part ends in CheckShuffle,
 * or in another settling when a match has appeared or slime has grown. In bonus mode all of this
 * is passed over.
 */
#include "game/field/turn/FieldStateMachineTurnEnd.h"

#include "framework/core/Console.h"
#include "framework/core/SystemHelper.h"
#include "game/field/GameFieldManager.h"
#include "game/field/blocks/BlockDivisionData.h"

namespace Glimmerstep {

namespace {

constexpr float kComboBearTime = 1.5f;
constexpr float kPauseBeforeRails = 0.5f;
constexpr float kPauseAfterSpread = 0.5f;

} // namespace

void FieldStateMachineTurnEnd::onBegin(const Args&) {
    if (m_fieldMgr.isBonusMode())
        return setCase(eCase::CheckEnd);
    closeCombo();
    // The flag is set once the rails have moved and dropped when coTurnEnd starts, so a turn moves
    // them once. Without it, each settling would lead back to moving them again.
    const bool areRailsDue = m_fieldMgr.railBlockController().isRailBlockInField() && !m_isRunCompleteRail;
    m_fieldMgr.startRoutine(areRailsDue ? coMoveRails() : coTurnEnd());
}

void FieldStateMachineTurnEnd::closeCombo() {
    FieldHost& host = m_fieldMgr.host();
    // Read before the combo is cleared below. Reaching the host's lowest count is enough: with a
    // lowest count of 5, a combo of 5 earns the bear.
    const bool earnsBear = m_fieldMgr.blockCombo().comboCount() >= host.lowestComboCount();
    if (earnsBear)
        host.playComboBear();
    host.endCombo(earnsBear ? kComboBearTime : 0);
    m_fieldMgr.blockCombo().clear();
}

Routine FieldStateMachineTurnEnd::coMoveRails() {
    co_await seconds(kPauseBeforeRails);
    m_fieldMgr.railBlockController().moveRailBlocks();
    Routine arrival = checkState();
    co_await arrival;
    // Set before the matching starts, because the settled board comes back to this case; `false`
    // keeps the turn end from being skipped.
    m_isRunCompleteRail = true;
    m_fieldMgr.startFreeMatching(false);
}

Routine FieldStateMachineTurnEnd::coTurnEnd() {
    m_isRunCompleteRail = false;
    // Counted before anything acts, so the comparison at the end takes in all later growth: 4
    // before and 5 after sends the board to settle once more.
    const std::size_t slimeBefore = m_fieldMgr.getBlocks<BlockDivisionData>().size();
    const bool hasSpread = spreadDivision();
    if (hasSpread)
        co_await seconds(kPauseAfterSpread);

    // Sorting comes after the spread, so it sees the new slime. The blocks outside the three
    // groups act during this call, ahead of the generators.
    Actors actors = sortOutActors();
    SystemHelper::shuffle(actors.generators);
    Routine generators = updateTurnEnd(actors.generators);
    co_await generators;
    Routine changers = updateTurnEnd(actors.changers);
    co_await changers;

    // A shape that the changers made is the player's luck: it is cleared, and nothing counts down this turn.
    if (m_fieldMgr.isAllEnableMatching()) {
        m_fieldMgr.startFreeMatching();
        co_return;
    }
    Routine countDowns = updateTurnEnd(actors.countDowns);
    co_await countDowns;
    // Slime that grew may have blocked a column and so opened a way to one side: the board settles before the
    // next move, and goes on to the shuffle check from there.
    if (m_fieldMgr.getBlocks<BlockDivisionData>().size() > slimeBefore)
        m_fieldMgr.startFreeMatching();
    else
        setCase(eCase::CheckShuffle);
}

bool FieldStateMachineTurnEnd::spreadDivision() {
    // The first turn end only sets the flag, so slime starts to spread at the one after it.
    if (!m_fieldMgr.isFirstTurnEnd()) {
        m_fieldMgr.setIsFirstTurnEnd(true);
        return false;
    }
    DivisionBlockController& slime = m_fieldMgr.divisionBlockController();
    slime.clear();
    slime.collectAllDivisionBlock();
    slime.createDivisionBlock();
    return slime.latestBlock() != nullptr;
}

// Every other block takes its turn on the spot.
FieldStateMachineTurnEnd::Actors FieldStateMachineTurnEnd::sortOutActors() {
    Actors actors;
    for (const Block* cell : m_fieldMgr.blocks()) {
        BlockData* block = cell->getBlockData();
        if (!block)
            continue;
        switch (block->makeType()) {
        case eBlockMakeType::DivisionGenerator: actors.generators.emplace_back(block); break;
        case eBlockMakeType::Changer: actors.changers.emplace_back(block); break;
        case eBlockMakeType::Limit: actors.countDowns.emplace_back(block); break;
        default: block->turnEnd();
        }
    }
    return actors;
}

// The list is taken by value because the coroutine outlives a single frame and needs a copy of its
// own. Each entry is tested when its turn comes, as an earlier action may have removed the block.
Routine FieldStateMachineTurnEnd::updateTurnEnd(std::vector<BlockDataRef> layers) {
    for (BlockData* layer : layers)
        if (layer)
            layer->turnEnd();
    Routine rest = checkState();
    co_await rest;
}

// This case has no update of its own, so the loop itself has to drive the counter; otherwise it
// would never run empty. With nothing pending it returns without waiting a frame.
Routine FieldStateMachineTurnEnd::checkState() {
    BlockStateCounter& counter = m_fieldMgr.blockStateCounter();
    while (!counter.isEmpty()) {
        counter.update();
        Console::debug("is not empty");
        co_await nextFrame();
    }
}

} // namespace Glimmerstep
