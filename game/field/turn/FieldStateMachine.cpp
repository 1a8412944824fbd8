/*
 * Creates the ten cases once, each under its `eCase` key and all working on the same
 * GameFieldManager. Control passes from case to case through setCase, whose arguments reach the
 * next case by way of `begin` and its onBegin. Because the objects stay in place between entries,
 * a field of a case, such as a shuffle count or a flag for finished rails, carries over from one
 * turn to the next and has to be reset by the case itself.
 */
#include "game/field/turn/FieldStateMachine.h"

#include "framework/core/Console.h"
#include "game/field/turn/FieldStateMachineBonusMode.h"
#include "game/field/turn/FieldStateMachineCheckShuffle.h"
#include "game/field/turn/FieldStateMachineMatchAndDrop.h"
#include "game/field/turn/FieldStateMachineSwap.h"
#include "game/field/turn/FieldStateMachineTurnEnd.h"
#include "game/field/turn/WaitingCases.h"

namespace Glimmerstep {

FieldStateMachine::FieldStateMachine(GameFieldManager& fieldMgr) {
    addCase(eCase::Ready, std::make_unique<FieldStateMachineReady>(*this, fieldMgr, "Ready"));
    addCase(eCase::Swap, std::make_unique<FieldStateMachineSwap>(*this, fieldMgr, "Swap"));
    // It begins as a swap does, and says so before it names itself.
    addCase(eCase::UndoSwap, std::make_unique<FieldStateMachineUndoSwap>(*this, fieldMgr, "Swap"));
    addCase(eCase::MatchAndDrop, std::make_unique<FieldStateMachineMatchAndDrop>(*this, fieldMgr, "MatchAndDrop"));
    addCase(eCase::TurnEnd, std::make_unique<FieldStateMachineTurnEnd>(*this, fieldMgr, "TurnEnd"));
    addCase(eCase::CheckShuffle, std::make_unique<FieldStateMachineCheckShuffle>(*this, fieldMgr, "CheckShuffle"));
    addCase(eCase::CheckEnd, std::make_unique<FieldStateMachineCheckEnd>(*this, fieldMgr, "CheckEnd"));
    addCase(eCase::BonusMode, std::make_unique<FieldStateMachineBonusMode>(*this, fieldMgr, "BonusMode"));
    addCase(eCase::UseItem, std::make_unique<FieldStateMachineUseItem>(*this, fieldMgr, "UseItem"));
    addCase(eCase::GameOver, std::make_unique<FieldStateMachineGameOver>(*this, fieldMgr, "GameOver"));
}

// The name is logged before onBegin, which may itself call setCase, so the log keeps the order in
// which cases are entered.
void FieldStateMachineCase::begin(const Args& args) {
    Console::debug("StateMachineCase [{0}]", m_name);
    onBegin(args);
}

} // namespace Glimmerstep
