/*
 * Checks the order in which a state machine ends, begins and updates its cases. Noting cases
 * append to one shared string: < with the name on begin, a dot with the name on update, and > on
 * end. Tests compare that string as a whole, which fixes the order of calls. A variant built from
 * callbacks is checked in the same way.
 */
#include "framework/states/StateFunction.h"
#include "tests/support/engine/EngineTest.h"

namespace Zumbrel {
namespace {

enum class eCase { Ready, Swap, Missing };

struct TurnMachine : StateMachine {};

/// Notes its events, and moves on at once to a case that it is begun with.
class NotingCase : public StateMachineCase {
public:
    NotingCase(StateMachine& machine, std::string name, std::string& notes)
        : StateMachineCase(machine), m_name(std::move(name)), m_notes(notes) {}

    void begin(const Args& args) override {
        m_notes += "<" + m_name;
        // The change happens while this case is still beginning, so the machine must cope with a
        // nested setCase.
        if (!args.empty())
            setCase(std::any_cast<eCase>(args[0]));
    }
    void update() override { m_notes += "." + m_name; }
    void end() override { m_notes += ">"; }

private:
    std::string m_name;
    std::string& m_notes;
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        machine.addCase(eCase::Ready, std::make_unique<NotingCase>(machine, "ready", notes));
        machine.addCase(eCase::Swap, std::make_unique<NotingCase>(machine, "swap", notes));
    }

    // The cases in the machine refer to this string, so it is declared first and outlives them.
    std::string notes;
    TurnMachine machine;
};

TEST_F(StateMachineTest, EndsEachCaseBeforeTheNextBeginsAlsoFromWithinBegin) {
    machine.setCase(eCase::Ready);
    // Setting the current case again ends and restarts it. The argument then moves it on to Swap
    // at once.
    machine.setCase(eCase::Ready, {eCase::Swap});
    machine.update();

    EXPECT_EQ(notes, "<ready><ready><swap.swap");
    EXPECT_EQ(machine.curType(), 1);
    EXPECT_TRUE(hasLogged("TurnMachine state machine 1"));
}

TEST_F(StateMachineTest, KeepsTheFirstCaseOfATypeAndRunsNoneForAnUnknownType) {
    machine.addCase(eCase::Swap, std::make_unique<NotingCase>(machine, "other", notes));
    machine.setCase(eCase::Swap);
    // The running case is ended even though no case is found, and the type still becomes 2. The
    // update after it therefore adds nothing.
    machine.setCase(eCase::Missing);
    machine.update();

    EXPECT_EQ(notes, "<swap>");
    EXPECT_EQ(machine.curType(), 2);
    expectError("Failed addCase(), 1 type is already exist");
    expectError("Failed setCase(), 2 type is not found");
}

TEST_F(StateMachineTest, CasesOfCallbacksMayLeaveAnyOfThemOut) {
    StateFunction functions;
    // The case is replaced from within its own update. Its end runs before the next begin, and the
    // second update finds no callback to run.
    functions.addCase(0, {.update = [&] { functions.setCase(1); }, .end = [this] { notes += "end "; }});
    functions.addCase(1, {.begin = [this] { notes += "begin"; }});
    functions.setCase(0);
    functions.update();
    functions.update();
    EXPECT_EQ(notes, "end begin");
}

} // namespace
} // namespace Zumbrel
