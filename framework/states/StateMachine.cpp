/*
 * Keeps the cases by number and forwards `update` to the current one. Every change goes through
 * `changeCase`, which ends the old case before it begins the new.
 */
#include "framework/states/StateMachine.h"

#include "framework/core/Console.h"
#include "framework/core/TypeName.h"

#include <utility>

namespace Zumbrel {

void StateMachineCase::setCase(IntKey type, const Args& args) {
    m_stateMachine.setCase(type, args);
}

void StateMachine::update() {
    if (m_curCase)
        m_curCase->update();
}

void StateMachine::addCase(IntKey type, std::unique_ptr<StateMachineCase> stateMachineCase) {
    if (!m_cases.try_emplace(type, std::move(stateMachineCase)).second)
        Console::error("Failed addCase(), {0} type is already exist", type.value());
}

void StateMachine::setCase(IntKey type, const Args& args) {
    if (Console::isActive(Console::eLevel::Trace))
        Console::trace("{0} state machine {1}", shortTypeName(typeid(*this)), type.value());
    changeCase(type, args);
}

void StateMachine::changeCase(int type, const Args& args) {
    Console::assertThat(type >= 0);
    // Cleared before `end` runs, so a change of case made inside `end` does not end the same case
    // twice.
    if (StateMachineCase* oldCase = std::exchange(m_curCase, nullptr))
        oldCase->end();

    // Recorded before the lookup: after a change to 7 with no case 7, `curType` is 7 and `update`
    // does nothing.
    m_curType = type;
    const auto found = m_cases.find(type);
    if (found == m_cases.end()) {
        Console::error("Failed setCase(), {0} type is not found", type);
        return;
    }
    // Set before `begin`, so that `begin` may itself change the case and have this one ended
    // properly.
    m_curCase = found->second.get();
    m_curCase->begin(args);
}

} // namespace Zumbrel
