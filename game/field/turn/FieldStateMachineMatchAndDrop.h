#pragma once

#include "game/field/turn/FieldStateMachine.h"

namespace Glimmerstep {

/// Clears what matches and lets the rest fall, cascade after cascade, until a sweep of the whole board moves nothing.
class FieldStateMachineMatchAndDrop final : public FieldStateMachineCase {
public:
    using FieldStateMachineCase::FieldStateMachineCase;

    void update() override;

private:
    void onBegin(const Args& args) override;
    eCase nextCase() const;

    bool m_isSkipTurnEnd = false;
};

} // namespace Glimmerstep
