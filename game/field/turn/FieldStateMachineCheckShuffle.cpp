/*
 * Decides after a turn whether play can go on. With no moves left, or with a hint to be found, it
 * passes to CheckEnd. Otherwise it weighs the board by two measures, the most open cells in a line
 * of three and a tally of special blocks and colours, and then either has the host reshuffle or
 * ends the game, each after a toast. The number of tries is kept between entries and goes back to
 * zero only on the way to CheckEnd.
 */
#include "game/field/turn/FieldStateMachineCheckShuffle.h"

#include "game/data/StringHelper.h"
#include "game/field/GameFieldManager.h"

#include <algorithm>
#include <map>

namespace Glimmerstep {

namespace {

constexpr int kShortestShape = 3;
constexpr float kPauseAroundToast = 1;
constexpr float kShuffleToastTime = 1.2f;
constexpr float kFailedToastTime = 2;

// An empty cell, a cover, and a cell that lacks either the matchable or the mixable layer give no
// room.
bool isOpenForMatches(const Block* cell) {
    return cell->getBlockData() && !cell->getBlockData()->isCover() && cell->getMatchableBlockData() &&
           cell->getMixMatchableBlockData();
}

/// The cell's block, or the coloured block that matches reach under a cover.
const BlockData* visibleLayer(const Block& cell) {
    const BlockData* block = cell.getBlockData();
    if (!block || !block->isUsePenetrateMatch())
        return block;
    return cell.getMixMatchableBlockData() ? cell.getMixMatchableBlockData() : cell.getMatchableBlockData();
}

} // namespace

void FieldStateMachineCheckShuffle::onBegin(const Args&) {
    if (m_fieldMgr.host().fieldTurn() <= 0 || BlockAssistant::hasHint(m_fieldMgr)) {
        m_shuffleCount = 0;
        return setCase(eCase::CheckEnd);
    }
    // The count rises first, so tries 1 to 20 may shuffle and the 21st in a row fails without
    // looking at the board.
    const bool canHelp =
        ++m_shuffleCount <= kMostShufflesInARow && checkShuffle() && !m_fieldMgr.getShuffleCells().empty();
    m_fieldMgr.startRoutine(canHelp ? coShuffle() : coFailed());
}

// The most open cells that any line of three has.
int FieldStateMachineCheckShuffle::longestArea() const {
    std::ptrdiff_t longest = 0;
    // Each cell is tried as the anchor of an upright and a flat line.
    for (const Block* cell : m_fieldMgr.blocks())
        for (const Coord size : {Coord{kShortestShape, 1}, Coord{1, kShortestShape}})
            longest =
                std::max(longest, std::ranges::count_if(m_fieldMgr.getAreaBlocks(cell->coord(), size.r, size.c, true),
                                                        isOpenForMatches));
    return int(longest);
}

// A room of 2 is enough to mix, which takes two special blocks or a single Making3 block. A colour
// needs three blocks and also a room of 3: with a room of 2, five blocks of one colour do not
// help, but a second special block does.
bool FieldStateMachineCheckShuffle::checkShuffle() const {
    const int room = longestArea();
    if (room < 2)
        return false;

    int specials = 0;
    std::map<int, int> countOfColour;
    for (const Block* cell : m_fieldMgr.blocks()) {
        const BlockData* layer = visibleLayer(*cell);
        if (!layer)
            continue;
        // The tallies grow inside the conditions and are compared at the moment they reach their
        // mark. A negative colour is not counted.
        const bool canMix = layer->makeType() == eBlockMakeType::Making3 || (layer->isSpecial() && ++specials == 2);
        const bool canMatch = layer->colorType() >= 0 && ++countOfColour[layer->colorType()] == kShortestShape;
        if (canMix || (canMatch && room == kShortestShape))
            return true;
    }
    return false;
}

Routine FieldStateMachineCheckShuffle::coShuffle() {
    Routine toast = coAnnounce(eString::MsgNotSwap, kShuffleToastTime);
    co_await toast;
    m_fieldMgr.host().startAutoShuffle();
}

Routine FieldStateMachineCheckShuffle::coFailed() {
    Routine toast = coAnnounce(eString::MsgNotShuffle, kFailedToastTime);
    co_await toast;
    // Comes before resultGame, so that a case the host sets in answer is not replaced by this one.
    setCase(eCase::GameOver);
    m_fieldMgr.host().resultGame(false);
}

Routine FieldStateMachineCheckShuffle::coAnnounce(eString text, float duration) {
    co_await seconds(kPauseAroundToast);
    // Set before the toast is shown: if it closed during the call, setting the flag afterwards
    // would leave the loop waiting for good. A toast that did not open is not waited for.
    m_isToastOpen = true;
    const Action onClosed = guarded(m_fieldMgr, [this] { m_isToastOpen = false; });
    const bool hasOpened = m_fieldMgr.host().showToast(StringHelper::get(text), duration, onClosed);
    while (hasOpened && m_isToastOpen)
        co_await nextFrame();
    co_await seconds(kPauseAroundToast);
}

} // namespace Glimmerstep
