/*
 * Checks the lifetime of singletons, the pausing of a clock and a repeating timer. One kind of
 * scene singleton is created on first use, the other is merely found once a scene holds it. The
 * tests change scenes, restart or quit the runtime, and then ask for the instance again.
 */
#include "framework/core/SceneSingleton.h"
#include "framework/core/TimeManager.h"
#include "framework/core/UpdateTimer.h"
#include "tests/support/engine/EngineTest.h"

namespace Zumbrel {
namespace {

struct Jukebox : SceneSingleton<Jukebox> {
    int plays = 0;
};
struct Doorman : SimpleSceneSingleton<Doorman> {};
struct Clock : TimeManager<Clock> {};

class SingletonTest : public EngineTest {};

TEST_F(SingletonTest, ASceneSingletonSurvivesScenesButNotTheRun) {
    Jukebox::Instance().plays = 3;
    EXPECT_EQ(Jukebox::Instance().object().name(), "Jukebox");

    templates().addScene("Next", [](Object&) {});
    world().loadScene("Next");
    stepFrames(2);
    EXPECT_EQ(Jukebox::Instance().plays, 3);

    restartRuntime();
    EXPECT_EQ(Jukebox::Instance().plays, 0);
}

TEST_F(SingletonTest, TheFirstInstanceStaysTheOneWhenADuplicateComesAndGoes) {
    Jukebox& first = world().create("First").add<Jukebox>();
    // Destruction takes effect with a later frame, so the first instance is checked both before
    // and after that step.
    world().create("Second").add<Jukebox>().object().destroy();
    EXPECT_EQ(&Jukebox::Instance(), &first);
    stepFrames();
    EXPECT_EQ(&Jukebox::Instance(), &first);
}

TEST_F(SingletonTest, ASimpleSceneSingletonIsNeverMadeOnDemand) {
    EXPECT_EQ(Doorman::Instance(), nullptr);
    Doorman& doorman = world().create("Door").add<Doorman>();
    EXPECT_EQ(Doorman::Instance(), &doorman);
    runtime().quit();
    EXPECT_EQ(Doorman::Instance(), nullptr);
}

TEST_F(SingletonTest, OneResumeEndsAnyNumberOfPauses) {
    Clock& clock = Clock::Instance();
    clock.setTimeScale(2);
    // A resume without a pause must leave the scale of 2 alone, and the second pause must not
    // store 0 as the scale to return to.
    clock.resume();
    clock.pause();
    clock.pause();
    runtime().step(3.0f);
    EXPECT_EQ(clock.deltaTime(), 0.0f);
    EXPECT_EQ(clock.clampedUnscaledDeltaTime(), 0.2f);

    clock.resume();
    EXPECT_EQ(clock.timeScale(), 2.0f);
}

TEST(UpdateTimerTest, DropsItsOvershoot) {
    UpdateTimer timer;
    timer.initialize(1.0f, true);
    EXPECT_TRUE(timer.update(0.0f));
    // Two steps of 0.9 make 1.8 and fire. The extra 0.8 is dropped; if it were kept, the third
    // step would fire too.
    for (const bool fires : {false, true, false, true})
        EXPECT_EQ(timer.update(0.9f), fires);
}

} // namespace
} // namespace Zumbrel
