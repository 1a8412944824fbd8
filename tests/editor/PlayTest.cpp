/*
 * Takes stages from the editor into play and back, with the whole game running under simulated
 * input. A test draws a board, fills in the controls, saves, and presses Play; it then waits for
 * the first turn, swipes or quits, and checks what the editor shows on its return. Play works from
 * the saved stage, so the save has to come before the press on Play. Editor helpers such as
 * board() and status() read the editor's scene, while play() reads the scene that replaces it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Screen.h"
#include "game/field/GameFieldManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/sound/Speaker.h"
#include "game/play/PlayScene.h"
#include "tests/editor/EditorTest.h"

namespace Glimmerstep::FieldEditor {
namespace {

using testing::HasSubstr;

// Adds the steps that lead from the editor to a running field, and the means to look into play
// once it is there.
class EditorPlayTest : public EditorTest {
protected:
    // PlayScene::current() is null while no play scene exists, so this may be called only between
    // the arrival in play and the way out.
    static PlayScene& play() { return *PlayScene::current(); }

    /// A board that play changes before the first move is played only once the designer has heard how.
    void startPlaying(bool opensAsItStands = false) {
        press("Buttons/Play");
        // Pass true for a board that is played as drawn. No question comes up then, and waiting
        // for one would fail.
        if (!opensAsItStands)
            answerOpening();
        awaitFirstTurn();
    }

    void answerOpening() {
        // Only the end is compared, because the words before it depend on the board.
        EXPECT_THAT(awaitMessage(), testing::EndsWith("Play it so?"));
        answerMessage("Yes");
    }

    void awaitFirstTurn() {
        waitForScene(eScene::Play);
        // The scene is there before its field accepts moves, so the wait goes on until the Run
        // state, and two seconds beyond it.
        ASSERT_TRUE(runUntil([] { return play().isIn(PlayScene::eCase::Run); }));
        runFor(2);
    }

    void swipe(Coord from, Coord to) {
        // The cells are looked up in play's own field, since the editor's grid belongs to the
        // scene that was left.
        const auto pointOf = [](Coord cell) { return screenPointOf(play().fieldMgr().getBlock(cell)->object()); };
        drag(pointOf(from), pointOf(to));
    }

    static bool isMusicPlaying() {
        return SoundManager::Instance().speakers(SoundType::Bgm).front()->sound().isPlaying();
    }

    void place(std::string_view sprite, std::initializer_list<Coord> cells) {
        // The clicks come in the order of the list, and a cell may be listed more than once. A
        // repeated click on a rail or warp turns it instead of placing another.
        pick(sprite);
        for (const Coord cell : cells)
            clickCell(cell);
    }
};

TEST_F(EditorPlayTest, AStageIsBuiltWithTheMouseSavedLoadedAndPlayed) {
    press("Mode");
    // Rows 3 to 8 become holes in full, and the next loop cuts columns 4 to 8 from the lower three
    // rows. A field of 4 by 3 cells is left at the bottom left.
    for (int c = 3; c < 9; ++c)
        dragCells({0, c}, {8, c}, Right);
    for (int c = 0; c < 3; ++c)
        dragCells({4, c}, {8, c}, Right);
    press("Mode");

    place("rail_corner", {{3, 0}, {3, 0}});
    clickCell({3, 0}, Middle);
    // The first click on {3, 2} places the partner of the warp at {0, 0}, and the other two turn
    // it: w1:0, w1:1, w1:2.
    place("warp", {{0, 0}, {3, 2}, {3, 2}, {3, 2}});
    place("block_red", {{0, 2}, {1, 2}, {2, 1}});
    place("block_green", {{2, 2}, {0, 1}, {3, 0}});
    place("block_blue", {{3, 2}, {1, 1}, {0, 0}});
    place("block_yellow", {{3, 1}, {1, 0}});
    place("ice_2", {{1, 0}});
    pick("block_purple_countdown");
    clickCell({2, 0}, Left, 9);
    clickMission(1);
    pick("block_red");
    // A mission takes the block that is selected, so red is picked before this slot is clicked.
    // Three clicks ask for three blocks, the count that play reports further down.
    clickMission(0, Left, 3);
    clickOn("Drops/block_red", Right);
    fillIn("Moves", "12");
    fillIn("Star 1", "100");
    fillIn("Star 2", "2000");
    fillIn("Star 3", "3000");

    BoardText drawn(6, "# # # # # # # # #");
    drawn.insert(drawn.end(), {"R      R    G  w1:2+B # # # # #", //
                               "G      B    R  Y      # # # # #", //
                               "w1:0+B Y+i2 P8 k1f+G  # # # # #"});
    // The extra spaces only line up the columns above; board() gives single ones.
    drawn = withSingleSpaces(drawn);
    EXPECT_EQ(board(), drawn);
    saveAs("Stage1");
    screenshot("editor-built");

    press("New");
    EXPECT_EQ(board(), BoardText(9, ". . . . . . . . ."));
    load("Stage1");
    EXPECT_EQ(board(), drawn);

    press("Mode"); // The layers that it hides are the ones that play takes from the pools.
    pick("block_red");
    startPlaying(true);
    screenshot("editor-played");
    EXPECT_TRUE(play().fieldMgr().getBlock({0, 2})->getBlockData()->object().isActive());
    EXPECT_EQ(screen().size(), Screen::kPortrait);
    EXPECT_EQ(Glimmerstep::textOf(play().fieldMgr()), drawn);
    EXPECT_EQ(play().playdataController().getMissionBlockCount(blockIdOf("R")), 3);
    // Red at {2, 1} changes places with the green above it, which completes R R R in row 2. That
    // costs one of the 12 moves and meets the mission for three reds in one match.
    swipe({2, 1}, {2, 2});
    runFor(3);
    EXPECT_EQ(play().fieldTurn(), 11);
    EXPECT_EQ(play().playdataController().getMissionBlockCount(blockIdOf("R")), 0);

    press("Top/Options");
    press("UIOptionWindow/Quit");
    // A move has been made here, and Quit is followed by a second window. The tests below that
    // quit before their first swipe go straight back.
    press("UIPlayOutWindow/GiveUp");
    waitForScene(eScene::FieldEditor);
    EXPECT_EQ(screen().size(), FieldEditorScene::kScreenSize);
    EXPECT_EQ(board(), drawn);
    EXPECT_EQ(FieldEditorScene::instance().field().selectBlockTableId(), blockIdOf("R")) << "the block picked before";
}

TEST_F(EditorPlayTest, ARetryLeadsBackToTheEditorTooAndCostsNothingThatLasts) {
    loadBoard({"R R G # # # # # #", //
               "G B R # # # # # #"});
    fillIn("Moves", "1");
    // One match cannot reach this score, so the single move ends in the window for a lost stage.
    fillIn("Target score", "999999");
    clickOn("Drops/block_red", Right);
    saveAs("Stage2");
    startPlaying(true);
    swipe({2, 0}, {2, 1});
    press("UIOutOfMovesWindow/GiveUp", 30);
    press("UIStageWindow/Retry");
    // The old play scene has to be gone first. Otherwise awaitFirstTurn could find that scene
    // still in place and return before the retry has begun.
    ASSERT_TRUE(runUntil([] { return !PlayScene::current(); }));
    awaitFirstTurn();
    // The lost try costs a heart while the trial lasts; the check after the return finds the
    // wallet full again.
    EXPECT_EQ(wallet().Heart(), UserUserData::MaxHeart() - 1);

    press("Top/Options");
    press("UIOptionWindow/Quit");
    waitForScene(eScene::FieldEditor);
    EXPECT_EQ(status(), "Loaded Stage2.");
    EXPECT_EQ(wallet().Heart(), UserUserData::MaxHeart());
}

TEST_F(EditorPlayTest, AWonTrialLeadsBackToTheEditor) {
    loadBoard({"R R G # # # # # #", //
               "G B R # # # # # #"});
    fillIn("Moves", "1");
    saveAs("Stage2");
    startPlaying(true);
    // The red from the lower row completes R R R in the upper one. No target score was filled in,
    // so this last move wins.
    swipe({2, 0}, {2, 1});
    waitForWindow(eWindow::Stage, 30);
    EXPECT_TRUE(isShown("Clear"));
    press("UIStageWindow/Close");
    waitForScene(eScene::FieldEditor);
    EXPECT_EQ(status(), "Loaded Stage2.");
}

TEST_F(EditorPlayTest, ChangesThatAreNotSavedAreLostOnlyWhenTheDesignerAgrees) {
    loadBoard({"R R G # # # # # #", //
               "G B R # # # # # #"});
    fillIn("Moves", "5");
    saveAs("Stage2");
    const BoardText saved = board();
    clickCell({2, 0}, Right);
    const BoardText edited = board();
    press("Buttons/New");
    EXPECT_EQ(awaitMessage(), "Begin a new stage, and lose the changes that are not saved?");
    screenshot("editor-unsaved");
    answerMessage("No");
    EXPECT_EQ(board(), edited);

    press("Buttons/Play");
    EXPECT_EQ(awaitMessage(), "Play Stage2 as it was saved, and lose the changes since?");
    answerMessage("Yes");
    awaitFirstTurn();
    const BoardText played = Glimmerstep::textOf(play().fieldMgr());
    // Play's text has rows of holes above the stage, so only the last rows are compared, as many
    // as were saved. They still hold the red block that the edit removed.
    EXPECT_EQ(BoardText(played.end() - std::ssize(saved), played.end()), saved);
    EXPECT_TRUE(isMusicPlaying());
    press("Top/Options");
    press("UIOptionWindow/Quit");
    waitForScene(eScene::FieldEditor);
    runFor(1);
    EXPECT_FALSE(isMusicPlaying());

    fillIn("Moves", "6");
    load("Stage2");
    EXPECT_EQ(awaitMessage(), "Load Stage2, and lose the changes that are not saved?");
    answerMessage("Yes");
    EXPECT_EQ(textOf("Controls/Moves"), "5");
    // Loading brought back the saved 5 in place of 6, so nothing is unsaved and New clears the
    // grid without a question.
    press("Buttons/New");
    runFor(1);
    EXPECT_FALSE(isWindowOpen(eWindow::Message));
    EXPECT_TRUE(std::ranges::all_of(grid().blocks(), &Block::isEmpty));
}

TEST_F(EditorPlayTest, AStageThatCannotBeReadWhenPlayedLeadsBackToTheEditorWhichSaysWhy) {
    loadBoard({"R R G B"});
    fillIn("Moves", "5");
    saveAs("Stage2");
    // The file is spoilt after the save. The question before play still appears, and the failure
    // comes when play reads the stage.
    write(stageFile("Stage2"), "{ not a stage");
    press("Buttons/Play");
    answerOpening();
    // The label is looked for before its text is read, because the scenes change during this wait.
    ASSERT_TRUE(runUntil([this] { return isShown("Status") && status().starts_with("Refused Stage/Stage2"); }));
    EXPECT_THAT(takeErrors(), testing::Each(HasSubstr("Stage2")));
    EXPECT_EQ(wallet().Heart(), UserUserData::MaxHeart());
}

TEST_F(EditorPlayTest, ClosingTheWindowAsksOnlyWhenChangesWouldBeLost) {
    fillIn("Moves", "3");
    runtime().requestClose();
    EXPECT_EQ(awaitMessage(), "Close the editor, and lose the changes that are not saved?");
    answerMessage("No");
    EXPECT_FALSE(runtime().isQuitRequested());

    saveAs("Mine");
    // The same request goes through at once now that the stage is saved.
    runtime().requestClose();
    EXPECT_TRUE(runtime().isQuitRequested());
    EXPECT_FALSE(isWindowOpen(eWindow::Message));
}

TEST_F(EditorPlayTest, TheDesignerHearsWhatPlayDoesToABoardBeforeTheFirstMoveAndThePaintedBlocksStay) {
    const BoardText painted{"R G B R G B R G B", //
                            ". . . . . . . . .", //
                            "B R G B R G B R G"};
    loadBoard(painted);
    fillIn("Moves", "5");
    saveAs("Stage2");
    EXPECT_EQ(status(), "Saved Stage2. No move: play fills its 9 empty cells at random, around what is painted.");
    press("Buttons/Play");
    EXPECT_EQ(awaitMessage(), "No move: play fills its 9 empty cells at random, around what is painted. Play it so?");
    answerMessage("Yes");
    awaitFirstTurn();
    const BoardText played = Glimmerstep::textOf(play().fieldMgr());
    // The three painted rows are the lowest of nine in play, so the painted rows 0 and 2 are found
    // at 6 and 8. Row 7 is the one filled at random.
    EXPECT_EQ(played[6], withSingleSpaces(painted)[0]);
    EXPECT_EQ(played[8], withSingleSpaces(painted)[2]);
    EXPECT_EQ(play().playdataController().playScore(), 0);
    screenshot("editor-played-around-paint");

    press("Top/Options");
    press("UIOptionWindow/Quit");
    waitForScene(eScene::FieldEditor);
    // This board has a move: the fourth block, a red, can change places with the green beside it
    // to make R R R. Play therefore leaves the empty cells alone until the first match, and the
    // status says so.
    loadBoard({"R R G R G B R G B", ". . . . . . . . ."});
    saveAs("Stage2");
    EXPECT_EQ(awaitMessage(), "Another stage is saved as Stage2. Replace it with this one?");
    answerMessage("Yes");
    EXPECT_EQ(status(), "Saved Stage2. Its 9 empty cells fill at the first match, as the blocks above them fall.");
}

// Play has the cells that the editor shows and no others, however small the grid.
TEST_F(EditorPlayTest, AStageIsPlayedWithExactlyTheCellsItHas) {
    const BoardText edited{"R G G", //
                           "G R R"};
    loadBoard(edited);
    fillIn("Moves", "5");
    fillIn("Target score", "999999");
    saveAs("Stage2");
    startPlaying(true);
    // A grid of 3 by 2 lies in the bottom left corner of play's field, and holes take up the rest.
    BoardText played(kMaxGridSide, "# # # # # # # # #");
    played[7] = "R G G # # # # # #";
    played[8] = "G R R # # # # # #";
    EXPECT_EQ(Glimmerstep::textOf(play().fieldMgr()), played);
    screenshot("editor-played-small");
    // Exchanging the first column gives G G G above R R R, so both rows match at once and all six
    // cells have to be refilled. The high target score keeps the stage from being won by it.
    swipe({0, 0}, {0, 1});
    runFor(3);
    EXPECT_EQ(play().fieldTurn(), 4);
    const BoardText after = Glimmerstep::textOf(play().fieldMgr());
    EXPECT_EQ(std::ranges::count(after, "# # # # # # # # #"), kMaxGridSide - 2) << "the refill fills the stage's cells";
    EXPECT_EQ(std::ranges::count(after[8], '.'), 0);
}

// The question describes the stage shown, and that is the one played, whatever name is typed.
TEST_F(EditorPlayTest, PlayPlaysTheStageShownAndCountsANameTypedAsAChange) {
    loadBoard({"Y Y B # # # # # #", //
               "B G Y # # # # # #"});
    fillIn("Moves", "5");
    saveAs("Stage1");
    const BoardText shown{"R R G # # # # # #", //
                          "G B R # # # # # #"};
    loadBoard(shown);
    fillIn("Moves", "5");
    saveAs("Stage2");
    // The typed name is that of another saved stage with a different board, so playing the wrong
    // one would show in the last two rows.
    fillIn("Name", "Stage1");
    press("Buttons/Play");
    EXPECT_EQ(awaitMessage(), "Play Stage2 as it was saved, and lose the changes since?");
    answerMessage("Yes");
    awaitFirstTurn();
    const BoardText played = Glimmerstep::textOf(play().fieldMgr());
    EXPECT_EQ(BoardText(played.end() - 2, played.end()), withSingleSpaces(shown));
}

TEST_F(EditorPlayTest, AStageThatIsNotSavedOrThatNoRowNamesIsNotPlayed) {
    fillIn("Name", "Stage1");
    press("Buttons/Play");
    runFor(1);
    EXPECT_THAT(status(), HasSubstr("Save the stage before playing it"));
    // Now the stage is saved, but under a name that the Stage table does not list, so play is
    // refused for another reason.
    fillIn("Moves", "20");
    saveAs("Mine");
    press("Buttons/Play");
    runFor(1);
    ASSERT_TRUE(scenes().isCurrentScene(eScene::FieldEditor));
    EXPECT_THAT(status(), HasSubstr("No row of the Stage table names \"Mine\""));
}

} // namespace
} // namespace Glimmerstep::FieldEditor
