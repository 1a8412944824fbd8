#include "game/field/turn/WaitingCases.h"

#include "game/field/FieldMessages.h"
#include "game/field/GameFieldManager.h"
#include "game/foundation/messages/GameMsgManager.h"

namespace Glimmerstep {

void FieldStateMachineReady::onBegin(const Args&) {
    m_fieldMgr.blockCombo().clear();
    const bool isFirstTurn = std::exchange(m_isFirstTurn, false);
    if (m_fieldMgr.isFristSetBoost()) {
        m_fieldMgr.setIsFristSetBoost(false);
        m_fieldMgr.startFreeMatching();
        return;
    }
    if (m_fieldMgr.blockAssistant().startAssistant() || !isFirstTurn)
        return;
    // Every later turn has been through the shuffle check; a stage that opens with no move would be stuck. The blocks
    // that the designer placed stay where they are: the cells left empty are filled around them, and only when that
    // gives no move either, the board is reshuffled as after a turn.
    if (m_fieldMgr.fillEmptyCells() && m_fieldMgr.blockAssistant().startAssistant())
        return;
    setCase(eCase::CheckShuffle);
}

void FieldStateMachineCheckEnd::onBegin(const Args&) {
    m_fieldMgr.host().endCombo(0);
    postMsg<MsgCheckEnd>(m_fieldMgr);
}

void FieldStateMachineUseItem::onBegin(const Args&) {
    m_fieldMgr.resetPointerIndexes();
    m_fieldMgr.stopAssistant();
}

void FieldStateMachineUseItem::end() {
    m_fieldMgr.resetPointerIndexes();
}

} // namespace Glimmerstep
