/*
 * Settles the board over many frames: onBegin starts the first matching, and update waits for it,
 * then runs the drops and block states until both are empty, and sweeps for more. The case that
 * follows depends on the stage being clear and on the third argument.
 */
#include "game/field/turn/FieldStateMachineMatchAndDrop.h"

#include "game/field/GameFieldManager.h"

namespace Glimmerstep {

void FieldStateMachineMatchAndDrop::onBegin(const Args& args) {
    m_fieldMgr.stopAssistant();
    m_fieldMgr.blockDropping().beginSettling();
    m_isSkipTurnEnd = args.size() == 3 && std::any_cast<bool>(args[2]);

    const auto state = std::any_cast<eMatchingState>(args.at(0));
    if (state == eMatchingState::Free)
        m_fieldMgr.blockMatching().freeMatchingAll();
    else
        m_fieldMgr.blockMatching().firstMatching(state, std::any_cast<BlockSwapData>(args.at(1)));
}

void FieldStateMachineMatchAndDrop::update() {
    if (m_fieldMgr.blockMatching().isFirstMatching())
        return;
    BlockDropping& dropping = m_fieldMgr.blockDropping();
    dropping.update();
    m_fieldMgr.blockStateCounter().update();
    if (!dropping.isEmpty() || !m_fieldMgr.blockStateCounter().isEmpty())
        return;

    // The first quiet pass finds the flag unset, sets it and sweeps. A quiet pass that still finds
    // it set ends the case and unsets it for the next entry.
    const bool hasSwept = m_fieldMgr.isLastDropping();
    m_fieldMgr.setIsLastDropping(!hasSwept);
    if (hasSwept)
        setCase(nextCase());
    else
        dropping.makeDroppingBlocks();
}

FieldStateMachine::eCase FieldStateMachineMatchAndDrop::nextCase() const {
    if (!m_fieldMgr.isBonusMode() && m_fieldMgr.host().isClearStage())
        return eCase::CheckEnd;
    return m_isSkipTurnEnd ? eCase::CheckShuffle : eCase::TurnEnd;
}

} // namespace Glimmerstep
