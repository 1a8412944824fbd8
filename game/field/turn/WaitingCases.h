#pragma once

#include "game/field/turn/FieldStateMachine.h"

// The cases in which the field waits for the player or its host.

namespace Glimmerstep {

/// Accepts a swap.
class FieldStateMachineReady final : public FieldStateMachineCase {
public:
    using FieldStateMachineCase::FieldStateMachineCase;

private:
    void onBegin(const Args&) override;

    bool m_isFirstTurn = true;
};

/// Asks the host what follows the turn.
class FieldStateMachineCheckEnd final : public FieldStateMachineCase {
public:
    using FieldStateMachineCase::FieldStateMachineCase;

private:
    void onBegin(const Args&) override;
};

/// Records the cells that the player points at, for an item that leaves this case by itself.
class FieldStateMachineUseItem final : public FieldStateMachineCase {
public:
    using FieldStateMachineCase::FieldStateMachineCase;

    void end() override;

private:
    void onBegin(const Args&) override;
};

/// Only the host leaves it, when the player buys more moves.
class FieldStateMachineGameOver final : public FieldStateMachineCase {
public:
    using FieldStateMachineCase::FieldStateMachineCase;
};

} // namespace Glimmerstep
