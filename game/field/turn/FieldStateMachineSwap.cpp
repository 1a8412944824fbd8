/*
 * Slides two blocks along a curve and, once they arrive, exchanges them on the board and lets
 * onSwapped choose the next case. UndoSwap shares the slide and the exchange, but brings its own
 * curve and returns to Ready without testing for matches.
 */
#include "game/field/turn/FieldStateMachineSwap.h"

#include "framework/core/Console.h"
#include "game/data/user/User.h"
#include "game/field/FieldSound.h"
#include "game/field/GameFieldManager.h"
#include "game/foundation/settings/GameSettings.h"

namespace Glimmerstep {

void FieldStateMachineSwap::onBegin(const Args& args) {
    Console::assertThat(args.size() == 1, "Invalid FieldStateMachineSwapCase args length {0}", args.size());
    m_swapData = args.empty() ? BlockSwapData() : std::any_cast<BlockSwapData>(args.front());
    playFieldSound(eResource::SESwap);
    // Nothing has moved when initSwap fails, so there is nothing to undo and no move is spent.
    if (!initSwap()) {
        Console::debug("Failed initSwap, {0}", m_swapData.toString());
        setCase(eCase::Ready);
    }
}

bool FieldStateMachineSwap::initSwap() {
    const Block* begin = m_fieldMgr.getBlock(m_swapData.begin());
    const Block* end = m_fieldMgr.getBlock(m_swapData.end());
    if (!begin || !end || !begin->getBlockData() || !end->getBlockData())
        return false;
    m_swapping.initialize(begin->getBlockData()->object(), end->getBlockData()->object(),
                          GameSettings::instance().block.swapTime);
    return true;
}

void FieldStateMachineSwap::update() {
    if (m_swapping.update(curve())) {
        // The exchange comes first, so that the tests in onSwapped see the blocks in their new
        // cells.
        m_fieldMgr.swapBlock(m_swapData);
        onSwapped();
    }
}

const Curve& FieldStateMachineSwap::curve() const {
    return m_fieldMgr.blockAnimation().swap;
}

void FieldStateMachineSwap::onSwapped() {
    // Mixing is tested first: a swap that could both mix and match is played as a mix.
    if (m_fieldMgr.isEnableMixMatching(m_swapData)) {
        Console::debug("Mixmatch success");
        playMove(eMatchingState::Mix);
    } else if (m_fieldMgr.isEnableMatching(m_swapData)) {
        Console::debug("Match success");
        playMove(eMatchingState::Normal);
    } else {
        Console::debug("Match All failed");
        setCase(eCase::UndoSwap, {m_swapData.makeUndoSwapData()});
    }
}

// Both kinds of success pass through here, so the move is taken in one place. It is gone before
// the turn's shuffle check: after the last move, that check reads 0 and goes on to CheckEnd.
void FieldStateMachineSwap::playMove(eMatchingState state) {
    setCase(eCase::MatchAndDrop, {state, m_swapData});
    User::Instance().userVolatileData().isFirstSwap = true;
    m_fieldMgr.host().decreaseFieldTurn(1);
}

void FieldStateMachineUndoSwap::onBegin(const Args& args) {
    // The base also plays the swap sound, so an undo is heard as both sounds.
    FieldStateMachineSwap::onBegin(args);
    Console::debug("StateMachineCase [UndoSwap]");
    playFieldSound(eResource::SESwapFail);
}

const Curve& FieldStateMachineUndoSwap::curve() const {
    return m_fieldMgr.blockAnimation().undoSwap;
}

// The data was already reversed by makeUndoSwapData, so the exchange in update has put the blocks
// back by now.
void FieldStateMachineUndoSwap::onSwapped() {
    setCase(eCase::Ready);
}

} // namespace Glimmerstep
