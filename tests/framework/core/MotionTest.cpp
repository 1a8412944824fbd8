/*
 * Checks movement along legs, plane geometry, and routines that report a value every frame. The
 * mover tests step one shared mover until it arrives and compare the x of every step. The routine
 * tests run a routine in frames of a quarter second, record the values given to the callback and
 * count the frames. All step lengths are fixed, so the expected values can be worked out by hand.
 */
#include "engine/motion/Curve.h"
#include "framework/core/RoutineHelper.h"
#include "framework/math/MathHelper.h"
#include "framework/math/Mover.h"
#include "tests/support/engine/EngineTest.h"

namespace Zumbrel {
namespace {

using testing::ElementsAre;

class MoverTest : public EngineTest {
protected:
    /// The x of every step, the arriving one included.
    std::vector<float> travel(float dt, const Curve* easing = nullptr, const Curve* acceleration = nullptr) {
        std::vector<float> xs;
        // The cap of 100 steps ends the loop if the mover never reports its arrival.
        for (bool isThere = false; !isThere && xs.size() < 100;) {
            mover.update(dt, easing, acceleration, [&](bool arrived, Vec2 position) {
                isThere = arrived;
                xs.push_back(position.x);
            });
        }
        return xs;
    }

    Mover mover;
};

TEST_F(MoverTest, ArrivesOnTheStepThatWouldPassTheEnd) {
    mover.initialize({0, 0}, {10, 0}, 2);
    // Ten units in two seconds give 2.5 a step. The fourth step lands on the end without passing
    // it, so arrival comes with the fifth and 10 appears twice.
    EXPECT_THAT(travel(0.5f), ElementsAre(2.5f, 5, 7.5f, 10, 10));

    const Curve easeIn{{0, 0}, {1, 1, Ease::InQuad}};
    mover.initialize({0, 0}, {16, 0}, 2);
    // Progress is squared: a quarter of the time gives 1/16 of 16, which is 1, and half gives 4.
    EXPECT_THAT(travel(0.5f, &easeIn), ElementsAre(1, 4, 9, 16, 16));
}

TEST_F(MoverTest, AChainedLegKeepsTheSpeedReached) {
    const Curve gravity{{0, 10}};
    mover.initialize({0, 0}, {10, 0}, 2);
    // Acceleration is applied before the move. The speed goes from 5 to 10, which moves 5 units,
    // then to 15, which would pass the end.
    EXPECT_THAT(travel(0.5f, nullptr, &gravity), ElementsAre(5, 10));

    // At the reached speed of 15 a leg of 10 takes two thirds of a second. Starting the next leg
    // with that time keeps the speed, so its first step is 7.5.
    mover.initialize({10, 0}, {20, 0}, mover.calvLastMoveTime());
    EXPECT_THAT(travel(0.5f), ElementsAre(17.5f, 20));
}

TEST_F(MoverTest, ALegOfNoLengthOrNoTimeArrivesAtOnce) {
    mover.initialize({3, 0}, {3, 0}, 1);
    // Arrival needs no time to pass: a step of zero seconds is enough.
    EXPECT_THAT(travel(0), ElementsAre(3));
    EXPECT_EQ(mover.calvLastMoveTime(), 1);

    mover.initialize({0, 0}, {3, 0}, 0);
    expectError("Invalid moveTime 0");
    EXPECT_THAT(travel(0), ElementsAre(3));
}

TEST(MathHelperTest, SegmentsIntersectOnlyWhereTheyCrossBetweenTheirEnds) {
    float dist = -1;
    Vec3 point{0};
    const auto crosses = [&](Vec3 b1, Vec3 b2) {
        return MathHelper::LineIntersection({0, 0, 0}, {4, 2, 4}, b1, b2, dist, point);
    };

    // The crossing is sought in x and z alone, so the height 9 of the second segment is ignored.
    // The point takes its height from the first segment, and 1.5 is its distance from that
    // segment's start.
    EXPECT_TRUE(crosses({0, 9, 1}, {2, 9, 1}));
    EXPECT_EQ(point, Vec3(1, 0.5f, 1));
    EXPECT_EQ(dist, 1.5f);

    EXPECT_FALSE(crosses({1, 0, 0}, {5, 0, 4})) << "parallel";
    EXPECT_FALSE(crosses({1, 0, 1}, {1, 0, 1})) << "a point";
    EXPECT_FALSE(crosses({1, 0, 1}, {3, 0, 1})) << "touching";
    EXPECT_FALSE(crosses({4, 0, 5}, {6, 0, 5})) << "beyond the end";
    EXPECT_EQ(dist, 0.0f);
}

TEST(MathHelperTest, TurnsTowardsADirectionAndBendsAlongACurve) {
    EXPECT_FLOAT_EQ(MathHelper::getTargetRotation({0, -1}), -90);
    // The arc tangent of a negative zero would give -180 here, but the result must be 180.
    EXPECT_FLOAT_EQ(MathHelper::getTargetRotation({-1, -0.0f}), 180);
    EXPECT_EQ(MathHelper::bezierCurve(0.5f, {0, 0}, {2, 4}, {4, 0}), Vec2(2, 2));
    // Progress beyond 1 is held at the end point.
    EXPECT_EQ(MathHelper::bezierCurve(1.5f, {0, 0}, {2, 4}, {4, 0}), Vec2(4, 0));
}

class RoutineHelperTest : public EngineTest {
protected:
    /// The values of a routine's first ten frames or fewer, each a quarter of a second long.
    std::vector<float> run(Routine routine) {
        // A routine runs its first part as soon as it starts, so a frame of a quarter second must
        // already be in place for its first delta.
        runtime().step(0.25f);
        RoutineHandle handle = owner.startRoutine(std::move(routine));
        for (frames = 1; handle.isRunning() && frames < 10; ++frames)
            runtime().step(0.25f);
        // Endless routines are still running after ten frames and would go on recording into the
        // next run.
        handle.stop();
        return std::exchange(values, {});
    }

    Component& owner = world().create("Owner").add<Component>();
    std::vector<float> values;
    RoutineHelper::FloatCallback record = [this](float value) { values.push_back(value); };
    int frames = 0;
};

TEST_F(RoutineHelperTest, TimedRoutinesBeginAtOnceAndEndAFrameAfterTheirExactEndValue) {
    EXPECT_THAT(run(RoutineHelper::coFadeOutAlpha(1, record)), ElementsAre(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(frames, 5);
    // Whole numbers are cut towards zero: 0.25 / 0.9 of -10 is -2.78 and gives -2. The last value
    // is the exact end.
    EXPECT_THAT(run(RoutineHelper::coLerp(0.9f, 0, -10, true, record)), ElementsAre(-2, -5, -8, -10));
    // As a float the largest int rounds up to 2147483648, which no longer fits an int.
    EXPECT_THAT(run(RoutineHelper::coLerp(0.25f, 0, 2147483647, true, record)), ElementsAre(2147483648.0f));
    EXPECT_THAT(run(RoutineHelper::coFadeInAlpha(0, record)), ElementsAre());
}

TEST_F(RoutineHelperTest, PingPongsTurnWithoutLosingAFrame) {
    // At 2 a second a frame moves 0.5. The step to 1.75 is cut short and the rest is dropped, yet
    // the way back begins on the next frame.
    EXPECT_THAT(run(RoutineHelper::coPingPongScale(1, 1.75f, 2, false, record)), ElementsAre(1.5f, 1.75f, 1.25f, 1));
    EXPECT_THAT(run(RoutineHelper::coPingPongAlpha(0.5f, record)),
                ElementsAre(0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0));
}

TEST_F(RoutineHelperTest, AnEndlessPingPongWithNothingToDoDoesNotHangTheFrame) {
    // Legs without length have nothing to wait for, so a loop that never yielded would keep
    // startRoutine from returning.
    EXPECT_THAT(run(RoutineHelper::coPingPongScale(1, 1, 2, true, record)), ElementsAre());
    EXPECT_THAT(run(RoutineHelper::coPingPongAlpha(0, record)), ElementsAre());
}

TEST_F(RoutineHelperTest, OnlyUnscaledRoutinesMoveDuringAPause) {
    frameTime().setScale(0);
    // With time standing still the routine keeps reporting its start value.
    EXPECT_THAT(run(RoutineHelper::coScaleUp(1, 2, 5, record)), testing::Each(1));
    run(RoutineHelper::coWaitUnscaleDeltaTimeWait(0.5f));
    EXPECT_EQ(frames, 3);
}

} // namespace
} // namespace Zumbrel
