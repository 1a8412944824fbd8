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
    const bool hasMove = m_fieldMgr.blockAssistant().startAssistant();
    // Every later turn has been through the shuffle check; a stage that opens with no move would be stuck.
    if (!hasMove && isFirstTurn)
        m_fieldMgr.startFreeMatching();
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
