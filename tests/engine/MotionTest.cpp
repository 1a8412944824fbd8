/*
 * Tests tweens and animations by running simulated time and reading the object's scale, opacity
 * and rotation at chosen moments. Values between the ends are compared with a tolerance, while
 * resting values have to match exactly.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

class MotionTest : public EngineTest {
public:
    Object& thing = world().create("Thing");
};

TEST(EaseTest, NoEaseButStepJumps) {
    // Step is left out by ending the loop at its number, so an ease listed after it would not be
    // tested. The range goes slightly past 0 and 1 to catch a jump at either end.
    for (int kind = 0; kind < int(Ease::Step); ++kind)
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(ease(Ease(kind), t), ease(Ease(kind), t + 0.001f), 0.02f) << "ease " << kind << " at " << t;
}

TEST_F(MotionTest, ADelayedYoyoStartsFromTheLatestValueAndComesBackToIt) {
    int completions = 0;
    tweenScale(thing, Vec2(4), 1).ease(Ease::Linear).delay(1).loops(2, Loop::Yoyo).onComplete([&] { ++completions; });
    runFor(0.5f);
    // Changed during the delay, this becomes the start value. At 1.5 seconds the tween is halfway
    // from 2 to 4, which is 3; at 2.25 it is a quarter of the way back, at 3.5.
    thing.setScale(2);
    runFor(1);
    EXPECT_NEAR(thing.scale().x, 3, 0.01f);
    runFor(0.75f);
    EXPECT_NEAR(thing.scale().x, 3.5f, 0.01f);
    runFor(2);
    EXPECT_EQ(thing.scale().x, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, OnlyUnscaledTweensRunInAPauseAndEndedOnesStaySilent) {
    const auto fail = [] { ADD_FAILURE() << "Completed after its end"; };
    Object& doomed = world().create("Doomed");
    tweenOpacity(doomed, 0, 0.1f).unscaled().onComplete(fail);
    doomed.destroy();
    tweenRotation(thing, 90, 0.1f).onComplete(fail);
    tweenOpacity(thing, 0, 0.1f).unscaled();

    frameTime().setScale(0);
    runFor(1);
    // The rotation has stood still through the pause, so it is cancelled before it could move or
    // complete.
    cancelTweens(thing);
    frameTime().setScale(1);
    runFor(1);

    EXPECT_EQ(thing.opacity(), 0);
    EXPECT_EQ(thing.rotation(), 0);
}

TEST_F(MotionTest, AnAnimationFiresItsEventsEvenInOneLongFrameAndLeavesThingsAtRest) {
    std::string events;
    thing.setScale(2);
    Animator& animator = thing.add<Animator>();
    animator.addState("Idle", 1).loop();
    // Keys multiply the scale at rest: halfway to 3 is 2, and 2 times the resting 2 gives 4.
    animator.addState("Pop", 0.2f)
        .track(thing, Channel::Scale, {{0, 1}, {0.2f, 3, Ease::Linear}})
        .event(0.2f, [&] { events += "end "; })
        .event(0.15f, [&] { events += "hit "; })
        .then("Idle");

    animator.play("Pop");
    runFor(0.1f);
    EXPECT_NEAR(thing.scale().x, 4, 0.01f);
    // This one step passes both events and the end of Pop. The events fire by their times and not
    // in the order they were added.
    runtime().step(0.3f);

    EXPECT_EQ(events, "hit end ");
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(thing.scale().x, 2);
}

TEST_F(MotionTest, AnAnimationBelowAnObjectThatHoldsMotionKeepsItsPoseAndGoesOnFromIt) {
    Object& part = thing.addChild("Part");
    Animator& animator = part.add<Animator>();
    animator.addState("Grow", 1).track(part, Channel::Scale, {{0, 1}, {1, 3, Ease::Linear}});
    animator.play("Grow");
    runFor(0.25f);
    EXPECT_NEAR(part.scale().x, 1.5f, 0.01f);

    thing.setHoldsMotion(true);
    EXPECT_TRUE(part.isMotionHeld());
    runFor(0.5f);
    EXPECT_NEAR(part.scale().x, 1.5f, 0.01f);

    thing.setHoldsMotion(false);
    // The half second under the hold does not count, so the animation is now at 0.5 of its second
    // and the scale at 2.
    runFor(0.25f);
    EXPECT_NEAR(part.scale().x, 2, 0.01f);
}

} // namespace
} // namespace Engine
