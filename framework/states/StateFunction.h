#pragma once

#include "engine/core/Ref.h"
#include "framework/states/StateMachine.h"

namespace Zumbrel {

/// A state made of three callbacks, any of which may be empty.
struct StateFunctionCase {
    Action begin;
    Action update;
    Action end;
};

/// A `StateMachine` for cases too small to deserve a class each.
class StateFunction : private StateMachine {
public:
    using StateMachine::curType;
    using StateMachine::initialize;
    using StateMachine::update;

    void addCase(IntKey type, StateFunctionCase callbacks);
    void setCase(IntKey type) { changeCase(type, {}); }
};

} // namespace Zumbrel
