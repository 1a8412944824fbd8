#pragma once

#include "framework/states/StateMachine.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

class GameFieldManager;

/// Drives one move, from the player's swap to the moment the host decides what comes next:
///
///     Ready -> Swap -> MatchAndDrop -> TurnEnd -> CheckShuffle -> CheckEnd -> Ready, BonusMode or GameOver
///
/// A swap that achieves nothing returns through UndoSwap. Whatever else changes the board (rails, changers, a
/// reshuffle, an item, bonus mode) goes back to MatchAndDrop to let it settle.
class FieldStateMachine final : public StateMachine {
public:
    /// Swap and UndoSwap take a `BlockSwapData`. MatchAndDrop takes an `eMatchingState`, a `BlockSwapData` and
    /// optionally whether to skip the turn end. The others take nothing.
    enum class eCase {
        Ready,
        Swap,
        UndoSwap,
        MatchAndDrop,
        TurnEnd,
        CheckShuffle,
        CheckEnd,
        BonusMode,
        UseItem,
        GameOver
    };

    explicit FieldStateMachine(GameFieldManager& fieldMgr);
};

/// The base of the ten cases.
class FieldStateMachineCase : public StateMachineCase {
public:
    using eCase = FieldStateMachine::eCase;

    FieldStateMachineCase(StateMachine& machine, GameFieldManager& fieldMgr, const char* name)
        : StateMachineCase(machine), m_fieldMgr(fieldMgr), m_name(name) {}

    void begin(const Args& args) final;

protected:
    virtual void onBegin(const Args&) {}

    GameFieldManager& m_fieldMgr;

private:
    const char* m_name;
};

} // namespace Glimmerstep
