#pragma once

#include "framework/core/IntKey.h"
#include "framework/core/UpdateTimer.h"
#include "framework/core/Zumbrel.h"

#include <any>
#include <map>
#include <memory>
#include <vector>

namespace Zumbrel {

class StateMachine;

/// One state of a `StateMachine`.
class StateMachineCase {
public:
    /// What a change of case hands to the new one.
    using Args = std::vector<std::any>;

    explicit StateMachineCase(StateMachine& stateMachine) : m_stateMachine(stateMachine) {}
    virtual ~StateMachineCase() = default;

    virtual void begin(const Args&) {}
    virtual void end() {}
    virtual void update() {}

    /// Moves the machine on. This case has ended and the next has begun when it returns, so make it the last thing
    /// you do.
    void setCase(IntKey type, const Args& args = {});

protected:
    StateMachine& m_stateMachine;
    UpdateTimer m_updateTimer;
};

/// Cases by number, of which at most one runs.
class StateMachine {
public:
    using Args = StateMachineCase::Args;
    static constexpr int kNoType = -1;

    StateMachine() = default;
    StateMachine(StateMachine&&) = delete;
    virtual ~StateMachine() = default;

    /// Resets `curType`. A running case goes on.
    virtual void initialize() { m_curType = kNoType; }
    virtual void update();

    /// A second case of the same type is logged and dropped.
    void addCase(IntKey type, std::unique_ptr<StateMachineCase> stateMachineCase);
    /// Ends the running case and begins that of `type`, even when they are the same. With no case of that type it
    /// logs an error, and none runs.
    void setCase(IntKey type, const Args& args = {});
    /// The type last given to `setCase`.
    int curType() const { return m_curType; }

protected:
    /// `setCase` without its trace line.
    void changeCase(int type, const Args& args);

private:
    std::map<int, std::unique_ptr<StateMachineCase>> m_cases;
    StateMachineCase* m_curCase = nullptr;
    int m_curType = kNoType;
};

} // namespace Zumbrel
