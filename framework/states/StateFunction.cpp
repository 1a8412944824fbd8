/*
 * Wraps three callbacks in a case object, so that the inherited machine runs them like any other
 * case; the arguments of `begin` are dropped.
 */
#include "framework/states/StateFunction.h"

#include "framework/core/Callback.h"

namespace Zumbrel {

namespace {

class CallbackCase final : public StateMachineCase {
public:
    CallbackCase(StateMachine& stateMachine, StateFunctionCase callbacks)
        : StateMachineCase(stateMachine), m_callbacks(std::move(callbacks)) {}

    void begin(const Args&) override { callIfSet(m_callbacks.begin); }
    void update() override { callIfSet(m_callbacks.update); }
    void end() override { callIfSet(m_callbacks.end); }

private:
    StateFunctionCase m_callbacks;
};

} // namespace

void StateFunction::addCase(IntKey type, StateFunctionCase callbacks) {
    // The `addCase` of this class hides the inherited one, so the call goes through a base
    // reference.
    StateMachine& machine = *this;
    machine.addCase(type, std::make_unique<CallbackCase>(machine, std::move(callbacks)));
}

} // namespace Zumbrel
