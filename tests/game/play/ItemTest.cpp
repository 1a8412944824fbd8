/*
 * Uses the items of the play screen on a known board and checks what they change, what they cost
 * and when they can be put back. A test adds its special blocks to the plain stage before starting
 * it, presses an item and, where the item needs one, clicks a target. The shared check then waits
 * for the item and the board to settle before it looks at stock and moves. Cells count from the
 * bottom left as column and row, while board() lists its rows from the top.
 */
#include "tests/support/game/PlayTest.h"

#include <gmock/gmock.h>

namespace Glimmerstep {
namespace {

class ItemTest : public PlayTest {
protected:
    static constexpr int kMoves = 9;
    // How many of an item the player owns at the start of these tests.
    static constexpr int kStock = 3;

    static int stockOf(eItem item) { return user().userItemData().GetItemCount(item); }

    /// Waits for the board, and checks that the use cost one item and no move.
    void expectSpent(eItem item) {
        // The item has to finish before the board is waited for, since its hits can set off falls
        // and matches.
        ASSERT_TRUE(runUntil([] { return !field().isIn(FieldCase::UseItem); }));
        awaitBoard();
        EXPECT_EQ(stockOf(item), kStock - 1);
        EXPECT_EQ(stage().fieldTurn(), kMoves);
        EXPECT_FALSE(isShown("ItemDescription") || isShown("Dimmer"));
    }

    // GoogleTest makes a new fixture for each test, so blocks put into this stage do not reach the
    // next one.
    StageSerializeData plain = stageWith(kMoves, kOutOfReach);
};

TEST_F(ItemTest, TheHammerHitsTheChosenBlockOnceAndWaitsOutAPressOnAHole) {
    put(plain, {8, 0}, "x3");
    put(plain, {0, 8}, "#");
    startStage(plain);
    press("Items/Hammer");
    // The cell is a hole. The hammer must keep waiting and stay unspent.
    click(pointOf({0, 8}));
    runFor(1);
    screenshot("item-hammer");
    click(pointOf({8, 0}));
    // The second click on the block and the one on the button come while the hammer is at work.
    // Neither may count: the block goes from x3 to x2 only, and the stock from 3 to 2.
    click(pointOf({8, 0}));
    click(screenPointOf(object("Items/Hammer")));
    expectSpent(eItem::Hammer);
    EXPECT_EQ(board().back(), "R R B G Y P R O x2");
    EXPECT_EQ(textOf("Hammer/Remaining"), "2");
}

// The target {6, 0} lies on the bottom edge, so it has three neighbours: {5, 0}, {7, 0} and {6,
// 1}. Each goes from x3 to x2, while {8, 0} is two cells away and keeps its 3.
TEST_F(ItemTest, TheCrossHitsTheNeighboursOfTheChosenBlockAlsoAtTheEdge) {
    for (const Coord cell : {Coord{5, 0}, {7, 0}, {8, 0}})
        put(plain, cell, "x3");
    put(plain, {6, 1}, "x3");
    startStage(plain);
    press("Items/DestroyCross");
    click(pointOf({6, 0}));
    expectSpent(eItem::DestroyCross);
    EXPECT_EQ(board()[7], "Y G R P B O x2 G B");
    EXPECT_EQ(board()[8], "R R B G Y x2 R x2 x3");
}

TEST_F(ItemTest, ThePainterTurnsPlainBlocksIntoLineBlocksOfTheirColour) {
    startStage(plain);
    const BoardText before = board();
    press("Items/ChangeColor");
    expectSpent(eItem::ChangeColor);
    EXPECT_EQ(field().getSpecialCells().size(), 6u);
    BoardText colours = board();
    // With the line marks taken off, the board must read as before, which shows that no colour has
    // changed.
    for (std::string& row : colours)
        std::erase_if(row, [](char mark) { return mark == '-' || mark == '|'; });
    EXPECT_EQ(colours, before);
}

TEST_F(ItemTest, TheShuffleDealsTheBlocksAnewAndCannotBePutBack) {
    put(plain, {8, 0}, "s3");
    startStage(plain);
    const BoardText before = board();
    press("Items/Shuffle");
    // The second press would put back an item that waits for a target, but the shuffle has already
    // begun.
    press("Items/Shuffle");
    expectSpent(eItem::Shuffle);
    EXPECT_NE(board(), before);
    // Each block must also have arrived at its new cell on the screen, not only in the data.
    for (const Block* cell : field().blocks())
        EXPECT_LT(glm::distance(cell->getBlockData()->position(), cell->position()), 0.01f);
}

TEST_F(ItemTest, ABoardWithNoMoveIsShuffledForFree) {
    for (int r = 0; r < plain.rowCount; ++r)
        for (int c = 0; c < 3; ++c)
            put(plain, {r, c}, {"ROYGBP"[(r + 2 * c) % 6]});
    replaceStage(plain);
    goToStage(kStage);
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgNotSwap));
    awaitBoard();
    EXPECT_TRUE(BlockAssistant::hasHint(field()));
    EXPECT_EQ(stockOf(eItem::Shuffle), kStock);
}

TEST_F(ItemTest, ThePawSwapsNeighboursThatDoNotMatchButNoFixedBlock) {
    put(plain, {8, 0}, "x3");
    startStage(plain);
    press("Items/ChangeBlock");
    // The block at {8, 0} cannot be swapped, so the item goes on waiting for another drag.
    drag(pointOf({7, 0}), pointOf({8, 0}));
    runFor(2);
    EXPECT_TRUE(isShown("ItemDescription"));
    drag(pointOf({7, 0}), pointOf({6, 0}));
    expectSpent(eItem::ChangeBlock);
    // The O and the R have changed places and stay so, although they make no match.
    EXPECT_EQ(board().back(), "R R B G Y P O R x3");
}

TEST_F(ItemTest, AnItemThatWaitsForItsTargetIsPutBackForFree) {
    startStage(plain);
    const BoardText before = board();
    for (const auto& [button, item] : {std::pair("Items/Hammer", eItem::Hammer),
                                       {"Items/ChangeBlock", eItem::ChangeBlock},
                                       {"Items/DestroyCross", eItem::DestroyCross}}) {
        SCOPED_TRACE(button);
        // A block clicked before the item is taken up must not become its target.
        click(pointOf({4, 4}));
        press(button);
        EXPECT_TRUE(isShown("ItemDescription") && isShown("Dimmer"));
        press(button);
        EXPECT_FALSE(isShown("ItemDescription") || isShown("Dimmer"));
        click(pointOf({4, 4}));
        runFor(2);
        EXPECT_EQ(stockOf(item), kStock);
        EXPECT_EQ(board(), before);
    }
    playMove();
    EXPECT_EQ(stage().fieldTurn(), kMoves - 1);
}

TEST_F(ItemTest, AnItemThatReachesTheGoalWinsTheStageEvenIfThePlayerLeavesDuringTheBonus) {
    startStage(stageWith(kMoves, kAnyMatch));
    press("Items/Hammer");
    click(pointOf({4, 4}));
    // Leaves while the bonus still runs, so the win has to be recorded without the clear window.
    ASSERT_TRUE(runUntil([] { return field().isIn(FieldCase::BonusMode); }));
    press("Top/Options");
    press("Quit");
    waitForScene(eScene::WorldMap);
    EXPECT_TRUE(progress().IsClearStage(kStage));
}

TEST_F(ItemTest, AnItemThatHasRunOutIsOfferedOnceForAnAdvert) {
    user().userItemData().DecreaseItemCount(eItem::Hammer, kStock);
    startStage(plain);
    press("Items/Hammer");
    answerMessage("Yes");
    watchAdvert();
    takeReward();
    EXPECT_EQ(textOf("Hammer/Remaining"), "1");
    EXPECT_EQ(textOf("Hammer/Stock"), "1");

    press("Items/Hammer");
    click(pointOf({4, 4}));
    awaitBoard();
    EXPECT_EQ(stockOf(eItem::Hammer), 0);
    // The item from the advert is used up, and the button offers no second one.
    EXPECT_FALSE(canPress(object("Items/Hammer")));
}

} // namespace
} // namespace Glimmerstep
