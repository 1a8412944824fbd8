/*
 * Puts a small stage of the test's own in place of a shipped one and plays it through the real
 * game. `startStage` overrides the stage's text, enters it and waits in `awaitBoard` until a move
 * is possible. `playMove` then makes a swap and returns while the board is still working. Winning
 * and losing use the same one-move board and differ in the target score.
 */
#include "tests/support/game/PlayTest.h"

#include "engine/core/Resources.h"
#include "game/data/tables/GameTableManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "tools/autoplay/StagePlayer.h"

#include <fmt/format.h>

namespace Glimmerstep {

PlayTest::PlayTest(Player player) : GameTest(player) {
    if (player != Player::Returning)
        return;
    // With `kStage` at 2 this clears up to stage 1, so that stage 2 is next.
    clearStages(kStage - 1);
    setHearts(kHearts);
}

StageSerializeData PlayTest::stageWith(int moves, int targetScore) {
    // No three alike stand in line at the start. The last rows leave a move: swapping the R in the
    // third column of the eighth row with the B below it lines up R R R in the ninth.
    StageSerializeData stage = stageOf({"B P R O Y G B P R", //
                                        "Y G B P R O Y G B", //
                                        "R O Y G B P R O Y", //
                                        "B P R O Y G B P R", //
                                        "Y G B P R O Y G B", //
                                        "R O Y G B P R O Y", //
                                        "B P G O Y G B P R", //
                                        "Y G R P B O Y G B", //
                                        "R R B G Y P R O Y"});
    for (const char* colour : {"R", "O", "Y", "G", "B", "P"})
        stage.fieldLimitBlock.push_back({blockIdOf(colour)});
    stage.moveCount = moves;
    stage.targetScore = targetScore;
    // The thresholds are 1, 2 and 1,000,000, so a match worth 2 points or more passes the first
    // two.
    stage.fieldScores = {kAnyMatch, kAnyMatch + 1, kOutOfReach};
    return stage;
}

void PlayTest::put(StageSerializeData& stage, Coord cell, const std::string& layers) {
    // Cells are stored column by column: with 9 rows, column 2 and row 3 give 2 * 9 + 3 = 21. The
    // layers are parsed as a board of one cell, whose only block is taken.
    stage.stageblocks.at(cell.c * stage.rowCount + cell.r) = stageOf({layers}).stageblocks.front();
}

void PlayTest::replaceStage(const StageSerializeData& stage, int stageId) {
    resources().overrideText("Stage/" + tables().getStageName(stageId), Json::write(stage));
}

void PlayTest::startStage(const StageSerializeData& stage, int stageId) {
    // The override has to be in place before the scene loads the stage.
    replaceStage(stage, stageId);
    goToStage(stageId);
    awaitBoard();
}

void PlayTest::awaitBoard() {
    const auto isAdvertShowing = [] { return GameAdsManager::Instance().isShowing(); };
    // The scene is checked first, because `field()` dereferences it.
    const auto isBoardReady = [] { return PlayScene::current() && field().isIn(FieldCase::Ready); };
    if (runUntil([&] { return isAdvertShowing() || isBoardReady(); }) && isAdvertShowing())
        press("InterstitialCard/Close");
    if (!runUntil(isBoardReady))
        throw std::runtime_error("The board never came to rest");
}

void PlayTest::playMove() {
    ASSERT_TRUE(Autoplay::makeMove(*this));
    // The board is still Ready just after the drag. Waiting past Ready and Swap keeps a later wait
    // for Ready from being met by the state before the move.
    ASSERT_TRUE(runUntil([] { return !field().isIn(FieldCase::Ready) && !field().isIn(FieldCase::Swap); }));
}

void PlayTest::winStage(int stageId) {
    startStage(stageWith(1, kAnyMatch), stageId);
    playMove();
    waitForWindow(eWindow::Stage);
}

void PlayTest::loseStage() {
    startStage(stageWith(1, kOutOfReach));
    playMove();
    press("UIOutOfMovesWindow/GiveUp", 30);
    waitForWindow(eWindow::Stage);
}

void PlayTest::openStageWindow(int stageId) {
    goToWorldMap();
    press(fmt::format("Stage{}", stageId));
    waitForWindow(eWindow::Stage);
}

Vec2 PlayTest::pointOf(Coord cell) {
    // The cell must hold a block, since the result is dereferenced unchecked.
    return screenPointOf(field().getBlock(cell)->object());
}

} // namespace Glimmerstep
