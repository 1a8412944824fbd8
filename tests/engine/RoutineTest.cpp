/*
 * Checks in which frame a routine goes on after a wait, and what ends it early. The routines note
 * the frame number in `frames` on both sides of a wait, so a test reads timing as a list of
 * numbers. A routine started on `owner` runs to its first wait at once and goes on while runFor
 * steps the frames.
 */
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
public:
    void mark() { frames.push_back(int(frameTime().frame())); }

    Routine coMarkAround(Wait wait) {
        mark();
        co_await wait;
        mark();
    }

    Routine coNested() {
        Routine inner = coMarkAround(nextFrame());
        co_await inner;
        // An awaited Routine hands control back in the frame it ends in, an awaited handle one
        // frame later: inner marks 0 and 1, this one 1 and 2, and the last mark falls in 3.
        RoutineHandle separate = owner.startRoutine(coMarkAround(nextFrame()));
        co_await separate;
        mark();
    }

    Routine coHideOwner(std::shared_ptr<int> held) {
        co_await nextFrame();
        owner.object().setActive(false);
        ++*held;
        co_await nextFrame();
        ++*held;
    }

    Routine coThrow() {
        co_await nextFrame();
        throw std::runtime_error("tripped");
    }

    Routine coAwaitThrow() {
        Routine inner = coThrow();
        co_await inner;
        mark();
    }

    Component& owner = world().create("Owner").add<Component>();
    std::vector<int> frames;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    const struct {
        Wait wait;
        float timeScale;
        int frames;
    } cases[] = {{nextFrame(), 0, 1},  {seconds(0), 1, 1},        {seconds(0.5f), 1, 30},
                 {endOfFrame(), 1, 1}, {seconds(0.5f), 0.5f, 60}, {unscaledSeconds(0.5f), 0, 30}};
    // At 60 frames a second 0.5 s takes 30 frames, and 60 at half speed; an unscaled wait takes
    // its 30 even at scale 0.
    for (const auto& [wait, timeScale, expected] : cases) {
        frames.clear();
        frameTime().setScale(timeScale);
        owner.startRoutine(coMarkAround(wait));
        runFor(2);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[1] - frames[0], expected);
    }
}

TEST_F(RoutineTest, ACallerGoesOnOnceWhatItAwaitsHasEnded) {
    owner.startRoutine(coNested());
    runFor(1);
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 3));
}

TEST_F(RoutineTest, ARoutineEndsWithItsHandleItsOwnersActivityOrItsOwner) {
    const auto start = [this] { return owner.startRoutine(coMarkAround(seconds(0.1f))); };
    start().stop();
    runFor(1);
    start();
    owner.object().setActive(false).setActive(true);
    runFor(1);
    const RoutineHandle last = start();
    owner.object().destroy();
    runFor(1);

    // These are the first marks alone. A routine that outlived its end would add a second one 6
    // frames later, at 6, 66 or 126.
    EXPECT_THAT(frames, ElementsAre(0, 60, 120));
    EXPECT_FALSE(last.isRunning());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesItsStepAndIsThenFreed) {
    const auto steps = std::make_shared<int>(0);
    owner.startRoutine(coHideOwner(steps));
    runFor(1);
    // The step that hid the owner still counts, the next never comes. A use count of 1 shows that
    // the routine's own copy of the pointer is gone.
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheCallersTooAndIsLoggedOnce) {
    owner.startRoutine(coAwaitThrow());
    runFor(1);
    EXPECT_TRUE(frames.empty());
    EXPECT_THAT(takeErrors(), ElementsAre("tripped"));
}

} // namespace
} // namespace Engine
