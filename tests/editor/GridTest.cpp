/*
 * Drives the editor's grid with simulated clicks and drags, then compares the whole board with the
 * expected text. In that text a space parts the cells, a plus sign joins the layers of one cell, a
 * dot is an empty cell and # is a hole. The last line of the text is row 0, so {7, 1} lies in the
 * line above it. What pick selects stays selected for the strokes that follow, so the steps of a
 * test depend on their order.
 */
#include "tests/editor/EditorTest.h"

namespace Glimmerstep::FieldEditor {
namespace {

using testing::HasSubstr;
using EditorGridTest = EditorTest;

TEST_F(EditorGridTest, ABlockNeedsRoomAndACoverOnlyNeedsToBeTheFirstOfItsType) {
    loadBoard({". # h1 G x1 G+i2"});
    dragCells({0, 0}, {5, 0});
    EXPECT_EQ(board(), BoardText{". # h1 G x1 G+i2"}) << "nothing is selected";

    // Red finds room in the dot and on h1. The hole, the green blocks and x1 stay as they were.
    pick("block_red");
    dragCells({0, 0}, {5, 0});
    EXPECT_EQ(board(), BoardText{"R # h1+R G x1 G+i2"});

    // Ice goes over x1 and the blocks as well, but the last cell keeps i2 because it already has a
    // cover of that type.
    pick("ice_1");
    dragCells({0, 0}, {5, 0});
    EXPECT_EQ(board(), BoardText{"R+i1 # h1+R+i1 G+i1 x1+i1 G+i2"});
}

TEST_F(EditorGridTest, TheRightButtonCountsDownAndThenRemovesTheTopLayer) {
    loadBoard({"R2 R1 h1+G ."});
    dragCells({0, 0}, {3, 0}, Right);
    EXPECT_EQ(board(), BoardText{"R1 R0 h1 ."});
    // A block with a digit counts down to 0 before it goes: R1 became R0 and is now removed. The
    // h1 that the first stroke laid bare goes at once, without an h0 between.
    dragCells({0, 0}, {3, 0}, Right);
    EXPECT_EQ(board(), BoardText{"R0 . . ."});
}

TEST_F(EditorGridTest, AFastDragPaintsEveryCellThatItCrosses) {
    loadBoard({". . . . . . . .", //
               ". . . . . . . ."});
    pick("block_red");
    const auto flick = [this](Coord from, Coord to, MouseButton button) {
        drag(screenPointOf(grid().getBlock(from)->object()), screenPointOf(grid().getBlock(to)->object()), 2, button);
    };
    // The cells lie on the straight line between the two ends. At column 3 it has risen 3/7 of a
    // row, which still rounds to row 0; at column 4 it is 4/7, which rounds to row 1.
    flick({0, 0}, {7, 1}, Left);
    EXPECT_EQ(board(), (BoardText{". . . . R R R R", //
                                  "R R R R . . . ."}));
    flick({7, 0}, {0, 0}, Right);
    EXPECT_EQ(board(), (BoardText{". . . . R R R R", //
                                  ". . . . . . . ."}));
}

TEST_F(EditorGridTest, APressThatAControlOrAWindowTookPaintsNoCellThatThePointerThenCrosses) {
    const BoardText empty{". . . . . . . .", //
                          ". . . . . . . ."};
    loadBoard(empty);
    pick("block_red");
    const auto pressAndCross = [this](Vec2 pressed) {
        // The button stays down while the pointer crosses the cells, so whatever took the press
        // has to keep the whole stroke.
        pressDown(pressed);
        for (const Coord cell : {Coord{0, 0}, Coord{3, 0}, Coord{7, 1}})
            movePointer(screenPointOf(grid().getBlock(cell)->object()));
        release();
    };
    pressAndCross(screenPointOf(object("Palette/block_yellow")));
    EXPECT_EQ(board(), empty) << "a press on the palette";
    pressAndCross(screenPointOf(object("Buttons/Random")) + Vec2(0, 40));
    EXPECT_EQ(board(), empty) << "a press beside the buttons";

    press("Buttons/Load");
    pressAndCross({20, 20});
    EXPECT_FALSE(isShown("Files"));
    EXPECT_EQ(board(), empty) << "a press that closed the load list";

    // An ordinary stroke still paints, and in red: the press on block_yellow was released
    // elsewhere and did not change the selection.
    dragCells({0, 0}, {1, 0});
    EXPECT_EQ(board(), (BoardText{". . . . . . . .", //
                                  "R R . . . . . ."}));
}

TEST_F(EditorGridTest, OnlyTheSelectedRailIsTurnedAndMirrored) {
    loadBoard({"k3 > k0"});
    pick("rail_corner");
    dragCells({0, 0}, {2, 0});
    // The left stroke turned both corners by one, k3 wrapping round to k0 and k0 becoming k1. The
    // straight rail ignores this click because a corner is selected. The middle drag then mirrors
    // the cell where it starts, and cell 0 stays k0 without an f.
    clickCell({1, 0}, Middle);
    dragCells({2, 0}, {0, 0}, Middle);
    EXPECT_EQ(board(), BoardText{"k0 > k1f"});
}

TEST_F(EditorGridTest, WarpsPairUpAndFreeIdsAreUsedAgain) {
    loadBoard({"w1:0 w1:0 R w3:2 . . . ."});
    pick("warp");
    dragCells({4, 0}, {7, 0});
    EXPECT_EQ(board(), BoardText{"w1:0 w1:0 R w3:2 w2:0 w2:0 w3:0 w4:0"});

    clickCell({4, 0}, Right);
    press("Mode");
    clickCell({3, 0}, Right);
    press("Mode");
    clickCell({0, 0}, Right);
    // A new warp takes the lowest id that is used fewer than twice. Cell 1 still holds a w1, so
    // this click completes that pair; the next completes w2 with cell 5.
    clickCell({4, 0});
    clickCell({0, 0});
    EXPECT_EQ(board(), BoardText{"w2:0 w1:0 R # w1:0 w2:0 w3:0 w4:0"});

    press("New");
    answerMessage("Yes");
    clickCell({3, 0});
    EXPECT_EQ(board(), BoardText{". . . w1:0 . . . ."});
}

TEST_F(EditorGridTest, AWarpForWhichNoIdIsLeftIsNotPlaced) {
    loadBoard({"R . ."});
    FieldEditorWarpController& ids = grid().warpController();
    for (int id = FieldEditorWarpController::DefaultWarpId; id < FieldEditorWarpController::MaxWarpId; ++id) {
        ids.addWarpId(id);
        ids.addWarpId(id);
    }
    pick("warp");
    clickCell({1, 0});
    EXPECT_EQ(board(), BoardText{"R . ."});
    // The loop used up 99 ids twice each, 198 in all, and the refused click added nothing to that.
    EXPECT_EQ(ids.count(), 2 * 99);
}

TEST_F(EditorGridTest, AHoleKeepsItsLayersUntilTheModeIsLeft) {
    loadBoard({"R G B"});
    press("Mode");
    EXPECT_EQ(textOf("ModeName"), "BgEditorMode");
    dragCells({0, 0}, {1, 0}, Right);
    clickCell({0, 0});
    press("Mode");
    press("Mode");
    // Cell 0 got its R back while the mode was still on. Leaving the mode dropped the G, so this
    // cell comes back empty.
    clickCell({1, 0});
    press("Mode");
    EXPECT_EQ(board(), BoardText{"R . B"});
}

TEST_F(EditorGridTest, RandomFillAsksFirstUsesWhatMayDropAndSaysWhenNothingMay) {
    loadBoard({". R h1+R # x1 R+i1 R*"});
    for (const char* colour : {"red", "orange", "yellow", "green", "blue", "purple"})
        clickOn(std::string("Drops/block_") + colour, Right);
    press("Random");
    EXPECT_EQ(awaitMessage(), "Fill the grid at random, and lose the changes that are not saved?");
    answerMessage("No");
    EXPECT_EQ(status(), "Loaded Board.");
    press("Random");
    answerMessage("Yes");
    EXPECT_THAT(status(), HasSubstr("Nothing to fill with"));
    EXPECT_EQ(board(), BoardText{". R h1+R # x1 R+i1 R*"});

    // With blue allowed again, the fill replaces plain blocks, also the one on h1. The iced block,
    // R*, x1 and the hole are kept.
    clickOn("Drops/block_blue");
    press("Random");
    answerMessage("Yes");
    EXPECT_EQ(board(), BoardText{"B B h1+B # x1 R+i1 R*"});
}

TEST_F(EditorGridTest, CheckMatchingSaysWhetherAShapeIsReady) {
    loadBoard({"R R . G"});
    press("CheckMatching");
    EXPECT_THAT(status(), HasSubstr("no ready match"));
    pick("block_red");
    clickCell({2, 0});
    press("CheckMatching");
    EXPECT_THAT(status(), HasSubstr("a ready match"));
}

} // namespace
} // namespace Glimmerstep::FieldEditor
