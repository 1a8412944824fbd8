/*
 * Drives swaps through simulated presses, moves and releases on one small board, and checks which
 * state the field enters. The same swap, the red at {2, 1} with the blue below it, is the one that
 * matches in several tests. A swap that matches costs a move, and one that does not is played back
 * for free. Other tests cover the drag distance, stale presses, item use and the hint.
 */
#include "engine/motion/Animator.h"
#include "game/foundation/settings/GameSettings.h"
#include "tests/game/field/FieldTest.h"

namespace Glimmerstep {
namespace {

class SwapTest : public FieldTest {
public:
    // The upper line is row 1 and the lower is row 0. Moving the red of column 2 down completes R
    // R R in row 0.
    const BoardText kBoard{"G B R x1", //
                           "R R B G"};
};

TEST_F(SwapTest, ASwapThatMatchesCostsAMoveAndAnyOtherIsUndone) {
    load(kBoard);
    swipe({0, 1}, Right);
    runUntilCase(eCase::UndoSwap);
    runUntilCase(eCase::Ready);
    EXPECT_THAT(board(), LooksLike(kBoard));
    EXPECT_EQ(cell({0, 1}).getBlockData()->position(), cell({0, 1}).position());
    EXPECT_EQ(stage->moves, 20);
    EXPECT_FALSE(user().userVolatileData().isFirstSwap);

    // Three reds clear for 60 points, then G, B and B fall into the gap while x1 stays where it
    // is.
    play({2, 1}, Down);
    EXPECT_THAT(board(), LooksLike({". . . x1", "G B B G"}));
    EXPECT_EQ(stage->moves, 19);
    EXPECT_EQ(stage->score, 60);
    EXPECT_EQ(stage->cleared[1], 3);
    EXPECT_TRUE(user().userVolatileData().isFirstSwap);
}

TEST_F(SwapTest, ADragSwapsFromThirtyFivePointsOnAndATieIsVertical) {
    load(kBoard);
    // Rounding keeps the offsets of 34 and 35 exact, so a fraction in the start point cannot tip
    // the comparison.
    const Vec2 start = glm::round(pointOf({2, 1}));
    pressDown(start);
    movePointer(start + Vec2(0, -34));
    EXPECT_TRUE(field().isIn(eCase::Ready));
    movePointer(start + Vec2(0, -35));
    EXPECT_TRUE(field().isIn(eCase::Swap));
    release();

    load(kBoard);
    // Left and down are equally far. Only down makes a match here, so reaching MatchAndDrop proves
    // that the vertical direction won.
    drag(start, start + Vec2(-40, -40), 1);
    runUntilCase(eCase::MatchAndDrop, 1);
}

TEST_F(SwapTest, AFlickThatEndsInTheFrameItMovesStillSwaps) {
    load(kBoard);
    pressDown(pointOf({2, 1}));
    // Posted straight to the input, with no frame run between the move and the release.
    input().post(InputEvents::PointerMoved{pointOf({2, 0})});
    release();
    EXPECT_TRUE(field().isIn(eCase::Swap));
}

TEST_F(SwapTest, NothingSwapsWithAnImmovableBlockOrTheEdge) {
    load(kBoard);
    swipe({2, 1}, Right);
    swipe({2, 1}, Up);
    EXPECT_TRUE(field().isIn(eCase::Ready));

    // The earlier press is a neighbour of where this swipe ends.
    click(pointOf({2, 0}));
    // This swipe starts on x1 and ends on {2, 1}. If the click on {2, 0} were still remembered,
    // those two neighbours would swap and match.
    swipe({3, 1}, Left);
    EXPECT_TRUE(field().isIn(eCase::Ready));
}

TEST_F(SwapTest, WhileAnItemIsInUsePressesOnlyMarkCells) {
    load(kBoard);
    field().setStateMachineCase(eCase::UseItem);
    pressDown(pointOf({2, 1}));
    movePointer(pointOf({2, 0}));
    // An index is the row times the width plus the column: 1 * 4 + 2 = 6 for {2, 1}, and 2 for {2,
    // 0}. No cell is -1.
    EXPECT_EQ(field().latestPointerDownBlockIndex(), 6);
    EXPECT_EQ(field().latestPointerEnterBlockIndex(), 2);
    release();
    EXPECT_EQ(field().latestPointerDownBlockIndex(), -1);
    EXPECT_TRUE(field().isIn(eCase::UseItem));

    // A press beside the board, on a window or an item's button, aims at no cell that it then crosses, and so
    // cannot pair a later press with one of them.
    pressDown(pointOf({0, 0}) + Vec2(-400, 0));
    movePointer(pointOf({2, 0}));
    release();
    pressDown(pointOf({2, 1}));
    EXPECT_EQ(field().latestPointerDownBlockIndex(), 6);
    EXPECT_EQ(field().latestPointerEnterBlockIndex(), -1);
    release();
}

TEST_F(SwapTest, AHintWigglesAfterAWhileAndStopsWithTheMove) {
    load(kBoard);
    const Animator& hinted = *cell({2, 1}).getBlockData()->object().get<Animator>();
    // Stops 0.1 short of the delay, and the next run ends 0.1 past it, so the hint has to start
    // between the two.
    runFor(GameSettings::instance().assistantDelayTime - 0.1f);
    EXPECT_EQ(hinted.currentState(), "Idle");
    runFor(0.2f);
    EXPECT_EQ(hinted.currentState(), "Assistant");
    field().setStateMachineCase(eCase::UseItem);
    EXPECT_EQ(hinted.currentState(), "Idle");
}

} // namespace
} // namespace Glimmerstep
