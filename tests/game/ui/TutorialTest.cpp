/*
 * Runs tutorial chains against two plain buttons that stand in for the real lobby targets and
 * write their names to a list when clicked. The tests compare that list, the finished steps in the
 * user data and whether the manager still runs.
 */
#include "engine/ui/Canvas.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "tests/support/game/ShellTest.h"

namespace Glimmerstep {
namespace {

/// The first two steps of the lobby's chain, on two plain buttons.
class TutorialTest : public ShellTest {
public:
    // The templates are registered and the tagged targets placed before any test starts a chain,
    // which has to find both.
    TutorialTest() : ShellTest(Player::New) {
        registerTutorialTemplates(templates());
        goToLobby();
        addTarget("First", "TutorialUpgradeDancer", 200);
        addTarget("Second", "TutorialOpenShop", -200);
    }

    void addTarget(std::string name, std::string tag, float y) {
        // The callback keeps its own copy of the name, since it runs long after this call has
        // returned.
        Kit::addBareButton(windows().getCanvas()->object(), name, Kit::at(0, y, 200, 90),
                           {listener, [this, name] { clicks.push_back(name); }})
            .object.setTag(std::move(tag));
    }

    void startChain() {
        tutorials().runTutorial(eTutorial::UpgradeDancer);
        // Gives the step two seconds to appear before a test clicks on it.
        runFor(2);
    }

    static TutorialManager& tutorials() { return TutorialManager::Instance(); }
    static bool isDone(eTutorial step) { return user().userTutorialData().isClear(static_cast<int>(step)); }

    using Names = std::vector<std::string>;
    Names clicks;
};

TEST_F(TutorialTest, APressOnTheTargetOrAnywhereElseClicksTheTargetOnce) {
    startChain();
    click(screenPointOf(object("First")));
    // The second click comes while the step is already finishing and must not reach the button
    // again.
    click(screenPointOf(object("First")));
    EXPECT_EQ(clicks, Names{"First"});

    runFor(2);
    // The click lands on the first button, yet the second is the one recorded, as it is now the
    // target.
    click(screenPointOf(object("First")));
    runFor(2);
    EXPECT_EQ(clicks, (Names{"First", "Second"}));
    EXPECT_TRUE(isDone(eTutorial::UpgradeDancer) && isDone(eTutorial::OpenShop));
    EXPECT_FALSE(tutorials().isRunning());
    // The sorting that lifts a target above the rest must be gone once the chain ends.
    EXPECT_FALSE(object("Second").sorting());
}

TEST_F(TutorialTest, AChainGoesOnFromItsFirstUnfinishedStep) {
    user().userTutorialData().SetTutorialClear(1);
    startChain();
    // A point away from both buttons; with the first step marked as done, the click goes to the
    // second.
    click({10, 640});
    EXPECT_EQ(clicks, Names{"Second"});
}

TEST_F(TutorialTest, AStepWhoseTargetIsLostLeavesTheScreenFreeAndStaysUnfinished) {
    const auto expectGone = [this] {
        stepFrames(2);
        EXPECT_FALSE(tutorials().isRunning());
        EXPECT_TRUE(canPress(object("Second")));
        EXPECT_FALSE(isDone(eTutorial::UpgradeDancer));
    };
    Button& first = *object("First").get<Button>();
    // A target that cannot be pressed counts as lost, just like the destroyed one below.
    first.setInteractable(false);
    startChain();
    expectGone();

    first.setInteractable(true);
    startChain();
    // Proves that the running step blocks other buttons, so that expectGone() shows a real
    // release.
    EXPECT_FALSE(canPress(object("Second")));
    first.object().destroy();
    expectGone();
}

TEST_F(TutorialTest, AToastIsFinishedOnceShownAndLeavesByItself) {
    tutorials().runTutorial(eTutorial::SwapBlock);
    // Checked before another frame runs: a toast is finished by being shown, not by a press.
    EXPECT_TRUE(isDone(eTutorial::SwapBlock));
    EXPECT_TRUE(runUntil([] { return !tutorials().isRunning(); }, 10));
    // A finished toast does not start again.
    tutorials().runTutorial(eTutorial::SwapBlock);
    EXPECT_FALSE(tutorials().isRunning());
}

} // namespace
} // namespace Glimmerstep
