/*
 * Tests the scheduler alone, without tables or saves. create() registers a work whose callback
 * notes each count in reached, and time passes either through frames or through syncAfter(), which
 * moves the wall clock without running any. Frames are limited in how much time they count, while
 * a sync pays the whole absence at once.
 */
#include "engine/scene/World.h"
#include "game/club/scheduler/SchedulerManager.h"
#include "tests/support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Glimmerstep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr eScheduler kKind = eScheduler::Common;
constexpr bool kLoop = true;
constexpr bool kOnce = false;

class SchedulerTest : public EngineTest {
protected:
    SchedulerTest() { works.Initialize(); }

    // Returns what is registered under the key, which is the older work if one is still running
    // there.
    ScheduleWork& create(int key, std::chrono::seconds interval, bool loop) {
        works.CreateScheduler(
            kKind, key, wallClock().now(), interval, [this](int count) { reached.push_back(count); }, loop);
        return *works.GetScheduleWork(kKind, key);
    }
    void syncAfter(TimeSpan away) {
        wallClock().advance(away);
        works.SyncAllSchedulerWorks();
        works.SyncAllSchedulerTimes();
    }

    // Set up before the constructor body runs, which needs it for Initialize().
    SchedulerManager& works = world().create("Works").add<SchedulerManager>();
    std::vector<int> reached;
};

TEST_F(SchedulerTest, AFrameCountsAtMostAFifthOfASecondTimesTheSpeedUnlessPaused) {
    frameTime().setScale(0);
    ScheduleWork& work = create(1, 60s, kOnce);
    runtime().step(3);
    EXPECT_EQ(work.ElapsedTime(), 200ms);
    // A 3 s frame counts as 200 ms, and at speed 10 as 2 s: 60 - 0.2 - 2 = 57.8 s remain.
    works.SetSpeed(kKind, 10.0f);
    runtime().step(3);
    EXPECT_EQ(work.RemainingTime(), 57800ms);
    EXPECT_EQ(create(2, 60s, kOnce).Speed(), 1);

    work.setPause(true);
    runFor(10);
    EXPECT_EQ(work.RemainingTime(), 57800ms);
}

TEST_F(SchedulerTest, ALoopStartsOverWhereAOneShotEndsAndIsDroppedAFrameLater) {
    const ScheduleWork& loop = create(1, 10s, kLoop);
    const ScheduleWork& once = create(2, 10s, kOnce);
    ASSERT_TRUE(runUntil([this] { return !reached.empty(); }));
    EXPECT_THAT(reached, ElementsAre(1, 1));
    EXPECT_EQ(loop.StartTime(), wallClock().now());
    // The one-shot can still be read in the frame in which it ended; after more frames this
    // reference must not be used.
    EXPECT_TRUE(once.IsEnd());

    runFor(11);
    EXPECT_THAT(reached, ElementsAre(1, 1, 1));
    EXPECT_EQ(works.GetScheduleWork(kKind, 2), nullptr);
}

TEST_F(SchedulerTest, ARunningWorkKeepsItsKeyButAnEndedOneGivesWayAndStaysSilent) {
    create(1, 10s, kLoop);
    EXPECT_EQ(create(1, 99s, kLoop).IntervalTime(), 10s);

    works.EndScheduleWork(kKind, 1);
    syncAfter(1h);
    EXPECT_THAT(reached, IsEmpty());

    EXPECT_EQ(create(1, 2s, kLoop).IntervalTime(), 2s);
    runFor(3);
    EXPECT_THAT(reached, ElementsAre(1));
}

TEST_F(SchedulerTest, TimeAwayIsPaidInOneCallAndTheRestCountsOn) {
    const ScheduleWork& work = create(1, 30s, kLoop);
    const DateTime start = work.StartTime();
    // 95 s hold three intervals of 30 s. The start moves on by 90 s, and the 5 s left over leave
    // 25 s to wait.
    syncAfter(95s);
    EXPECT_THAT(reached, ElementsAre(3));
    EXPECT_EQ(work.StartTime(), start + 90s);
    EXPECT_EQ(work.RemainingTime(), 25s);
}

TEST_F(SchedulerTest, AClockThatJumpsCenturiesEitherWayIsHarmless) {
    const ScheduleWork& work = create(1, 1s, kLoop);
    syncAfter(-std::chrono::years(300));
    EXPECT_THAT(reached, IsEmpty());
    EXPECT_EQ(work.StartTime(), wallClock().now());

    // 900 years are about 28 billion seconds, more than an int holds, so the count stops at its
    // maximum and the second sync pays nothing more.
    syncAfter(std::chrono::years(900));
    syncAfter(0s);
    EXPECT_THAT(reached, ElementsAre(std::numeric_limits<int>::max()));
}

TEST_F(SchedulerTest, ACallbackMayDropEveryWorkAndCreateOthers) {
    works.CreateScheduler(kKind, 1, wallClock().now(), 1s, [this](int) {
        // Drops the very work whose callback is running, yet the callback goes on to use its
        // captured pointer, so the manager has to keep it alive until it returns.
        works.Dispose();
        create(1, 1s, kOnce);
    });
    runFor(3);
    EXPECT_THAT(reached, ElementsAre(1));
    EXPECT_EQ(works.getAllScheduleWorkCount(), 0);
}

} // namespace
} // namespace Glimmerstep
