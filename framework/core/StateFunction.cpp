/*
 * Builds state machine cases from plain callbacks: each set is wrapped in an adapter, handed over
 * as a unique_ptr, that skips the callbacks left empty.
 */
#include "framework/core/StateFunction.h"

namespace Zumbrel {

namespace {

class CallbackCase final : public StateMachineCase {
public:
    CallbackCase(StateMachine& stateMachine, StateFunctionCase callbacks)
        : StateMachineCase(stateMachine), m_callbacks(std::move(callbacks)) {}

    void begin(const Args&) override { run(m_callbacks.begin); }
    void update() override { run(m_callbacks.update); }
    void end() override { run(m_callbacks.end); }

private:
    static void run(const Action& callback) {
        if (callback)
            callback();
    }

    StateFunctionCase m_callbacks;
};

} // namespace

void StateFunction::addCase(IntKey type, StateFunctionCase callbacks) {
    // Calling through the base type reaches its addCase, which the function of the same name here
    // would hide.
    StateMachine& machine = *this;
    machine.addCase(type, std::make_unique<CallbackCase>(machine, std::move(callbacks)));
}

} // namespace Zumbrel
