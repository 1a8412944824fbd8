/*
 * Follows a stage from its intro to its result, with the detours on the way: running out of moves,
 * adverts, the back key, leaving, a broken stage file and a board with no move. The goal scores
 * kOutOfReach and kAnyMatch decide whether a stage is lost or won, and the number of moves decides
 * how soon. Tests that need the time before the board is ready use replaceStage and goToStage. The
 * last part brings the game to a list of moments, ends it there in two ways, and checks the same
 * heart and win rules after the restart.
 */
#include "engine/core/Resources.h"
#include "engine/draw/Image.h"
#include "game/field/FieldMessages.h"
#include "game/field/effects/BlockScoreEffect.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/messages/WindowMessages.h"
#include "game/play/ePlayString.h"
#include "game/play/hud/UIPlayScene.h"
#include "game/services/ads/AdMob.h"
#include "game/services/ads/GameAdsManager.h"
#include "tests/support/game/PlayTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Glimmerstep {
namespace {

using StageFlowTest = PlayTest;
using testing::HasSubstr;

// The drag matches the three reds of the mission and uses one of 4 moves, so 3 are left for the
// bonus, which spends them down to 0.
TEST_F(StageFlowTest, AMissionCountsDownAndItsLeftoverMovesBecomeABonus) {
    StageSerializeData reds = stageWith(4, 0);
    reds.missionBlocks = {{blockIdOf("R"), 1, 3}};
    startStage(reds);
    EXPECT_EQ(textOf("Top/Mission/Count"), "3");
    drag(pointOf({2, 1}), pointOf({2, 0}));
    ASSERT_TRUE(runUntil([this] { return isShown("Top/Mission/Done"); }));
    EXPECT_EQ(textOf("Moves/Count"), "3");

    // The wait is long because the bonus plays out its leftover moves before the window opens.
    waitForWindow(eWindow::Stage, 60);
    EXPECT_EQ(textOf("Moves/Count"), "0");
    EXPECT_EQ(textOf("Top/Points"), std::to_string(progress().GetScore(kStage)));
    EXPECT_EQ(progress().GetStar(kStage), 2);
}

TEST_F(StageFlowTest, AScoreIsShownOnThePlayScreenOverTheCellThatScoredIt) {
    startStage(stageWith(4, kOutOfReach));
    const Vec2 cell = field().getBlock(Coord{6, 2})->position();
    // The score is posted directly, so that a single effect appears and its place can be compared
    // with the cell.
    postMsg<MsgSendScore>(field(), 20, cell);
    stepFrames(1);
    const std::vector<BlockScoreEffect*> shown =
        stage().ui().uiFieldEffectHolder().getAllInChildren<BlockScoreEffect>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_LT(glm::distance(shown.front()->object().position(), cell), 0.01f);
}

// The stage begins with one star and a score that no win here can beat. Two wins may together add
// only the star that is new, and must leave the score alone.
TEST_F(StageFlowTest, AWorseReplayTakesNothingAwayAndGrantsNoStarTwice) {
    clearStages(kStage, 1);
    progress().SetScore(kStage, kOutOfReach);
    const int stars = wallet().Star();
    winStage();
    winStage();
    EXPECT_EQ(wallet().Star(), stars + 1);
    EXPECT_EQ(progress().GetScore(kStage), kOutOfReach);
}

TEST_F(StageFlowTest, OnlyTheFirstWinOfADancersStageAnnouncesTheDancer) {
    constexpr int kDancerStage = 3;
    for (const bool isFirst : {true, false}) {
        replaceStage(stageWith(1, kAnyMatch), kDancerStage);
        goToStage(kDancerStage);
        // On the second round this waits the full 5 seconds and must come back false, so the
        // comparison covers both showing and not showing.
        EXPECT_EQ(runUntil([this] { return isShown("UIStageStartAcceptToast"); }, 5), isFirst);
        awaitBoard();
        playMove();
        EXPECT_EQ(runUntil([this] { return isShown("UIStageClearAcceptToast"); }, 20), isFirst);
        waitForWindow(eWindow::Stage);
    }
}

TEST_F(StageFlowTest, AnAdvertWatchedToItsEndBuysMoreMoves) {
    startStage(stageWith(1, kOutOfReach));
    playMove();
    waitForWindow(eWindow::OutOfMoves);
    screenshot("out-of-moves");
    press("Continue");
    // Closing the advert before its end must earn no moves.
    press("RewardedCard/Close");
    runFor(1);
    EXPECT_EQ(stage().fieldTurn(), 0);
    // A message may follow the early closing, and it has to go before the offer can be pressed
    // again.
    if (isWindowOpen(eWindow::Message))
        answerMessage("Ok");

    press("Continue");
    watchAdvert();
    waitForWindowToClose(eWindow::OutOfMoves);
    awaitBoard();
    // The advert gives 5 moves, and the next move leaves 4. The stage goes on, so no heart is
    // taken.
    EXPECT_EQ(textOf("Moves/Count"), "5");
    playMove();
    EXPECT_EQ(textOf("Moves/Count"), "4");
    EXPECT_EQ(wallet().Heart(), kHearts);
}

// After one move O1 has run out and Y9 stands at 8. The advert sets the first to 5 and leaves the
// other. With 3 moves at the start 2 remain and none are added, while with 1 move none remain and
// 5 are given.
TEST_F(StageFlowTest, AnAdvertWindsUpOnlyTheCountDownsThatRanOutAndAddsMovesOnlyWhenNoneAreLeft) {
    for (const auto& [moves, title, movesAfter] :
         {std::tuple(3, eString::TitleExplosionBomb, 2), {1, eString::TitleNoMovesAndBomb, 5}}) {
        StageSerializeData ticking = stageWith(moves, kOutOfReach);
        put(ticking, {7, 0}, "O1");
        put(ticking, {8, 0}, "Y9");
        startStage(ticking);
        drag(pointOf({2, 1}), pointOf({2, 0}));
        waitForWindow(eWindow::OutOfMoves);
        EXPECT_EQ(textOf("UIOutOfMovesWindow/Title"), StringHelper::get(title));
        press("Continue");
        watchAdvert();
        awaitBoard();
        EXPECT_THAT(board().back(), testing::EndsWith("O5 Y8"));
        EXPECT_EQ(stage().fieldTurn(), movesAfter);
    }
}

TEST_F(StageFlowTest, TheIntroWaitsForAnInterstitialAskedForAndNoLongerForOneThatNeverOpens) {
    const auto isBoardReady = [] { return PlayScene::current() && field().isIn(FieldCase::Ready); };
    const auto isGoalShown = [this] { return isShown("UIMissionToast"); };
    const auto startThirdPlay = [this] {
        // Two plays are on record, so the next one is the third, which asks for an advert.
        user().userVolatileData().stagePlayCount = 2;
        goToStage(kStage);
        ASSERT_TRUE(runUntil([] { return GameAdsManager::Instance().isShowing(); }));
    };
    replaceStage(stageWith(9, kOutOfReach));
    Testing::Gate& advertShow = testPlatform.outside().advertShow;
    // The advert is asked for but never opens, so the intro can go on only by its own time limit.
    advertShow.drop();
    startThirdPlay();
    // One second before the limit the intro must still be waiting. Soon after it the board has to
    // be ready.
    runFor(AdMobFullScreen::kOpenSeconds - 1);
    EXPECT_FALSE(isGoalShown() || isBoardReady());
    EXPECT_TRUE(runUntil(isBoardReady, 5));
    EXPECT_EQ(advertShow.callCount(), 1);
    // The manager has to be done with the lost advert before the next play can ask for another.
    ASSERT_TRUE(runUntil([] { return !GameAdsManager::Instance().isShowing(); }));

    // An advert that opens a moment after it was asked for.
    advertShow.stall();
    startThirdPlay();
    runFor(1);
    EXPECT_EQ(advertShow.callCount(), 2);
    EXPECT_FALSE(isGoalShown());
    advertShow.resume();
    // Once the advert is open the intro waits for as long as it stays, and goes on when it is
    // closed.
    runFor(5);
    EXPECT_TRUE(isShown("InterstitialCard"));
    EXPECT_FALSE(isGoalShown());
    EXPECT_TRUE(stage().isIn(PlayScene::eCase::Intro));
    press("InterstitialCard/Close");
    EXPECT_TRUE(runUntil(isGoalShown));
    EXPECT_TRUE(runUntil(isBoardReady));
}

TEST_F(StageFlowTest, TheBackKeyOpensTheOptionsOnlyWhileTheStageRunsAndNoWindowMoves) {
    replaceStage(stageWith(9, kOutOfReach));
    goToStage(kStage);
    ASSERT_TRUE(runUntil([] { return PlayScene::current() && stage().isIn(PlayScene::eCase::Intro); }));
    // During the intro the key must do nothing, or the options would open over a stage that has
    // not begun.
    pressKey(Key::Back);
    runFor(0.5f);
    EXPECT_FALSE(isWindowOpen(eWindow::Option));

    awaitBoard();
    // This flag turns the key off even while the stage runs.
    user().userVolatileData().isNoBackBtn = true;
    pressKey(Key::Back);
    runFor(0.5f);
    EXPECT_FALSE(isWindowOpen(eWindow::Option));
    user().userVolatileData().isNoBackBtn = false;

    pressKey(Key::Back);
    // This press comes while the window is still opening and must not close it again. Once it
    // stands still, the same key does close it.
    pressKey(Key::Back);
    EXPECT_TRUE(isWindowOpen(eWindow::Option)) << "the second press came while it opened";
    runFor(1);
    pressKey(Key::Back);
    waitForWindowToClose(eWindow::Option);
}

// Covers three ways out of a stage: quitting before any move, backing out of the question, and
// giving up after a move.
TEST_F(StageFlowTest, LeavingIsFreeBeforeTheFirstMoveAndAfterItAsksAndCostsAHeart) {
    startStage(stageWith(9, kOutOfReach));
    press("Top/Options");
    press("Quit");
    waitForScene(eScene::WorldMap);
    EXPECT_EQ(wallet().Heart(), kHearts);

    startStage(stageWith(9, kOutOfReach));
    playMove();
    pressKey(Key::Back);
    // After a move, quitting asks first. Keeping on playing leads back to the options, which then
    // have to be closed.
    press("Quit");
    press("KeepPlaying");
    press("UIOptionWindow/Close");
    awaitBoard();
    EXPECT_EQ(wallet().Heart(), kHearts);

    press("Top/Options");
    press("Quit");
    press("UIPlayOutWindow/GiveUp");
    // A second click while the window is going away must not take a second heart.
    click(screenPointOf(object("UIPlayOutWindow/GiveUp")));
    waitForScene(eScene::WorldMap);
    EXPECT_EQ(wallet().Heart(), kHearts - 1);
    // Whatever the stage did to the speed of time must be undone on the map.
    EXPECT_EQ(frameTime().scale(), 1);
}

TEST_F(StageFlowTest, LeavingDuringTheBonusKeepsTheWinAndThreatensNoHeart) {
    startStage(stageWith(9, kAnyMatch));
    playMove();
    ASSERT_TRUE(runUntil([] { return field().isIn(FieldCase::BonusMode); }));
    press("Top/Options");
    press("Quit");
    // The short limit leaves no room for a question, since nothing can be lost after the win.
    waitForScene(eScene::WorldMap, 5);
    EXPECT_TRUE(progress().IsClearStage(kStage));
    EXPECT_EQ(wallet().Heart(), kHearts);
}

TEST_F(StageFlowTest, EveryTenthStageReportsItsStartAndItsEnd) {
    // Stage 11 is no tenth stage, so its win must add nothing to the list of events.
    winStage(11);
    winStage(10);
    startStage(stageWith(1, kOutOfReach), 10);
    playMove();
    // The offer comes only after the last move has played out, hence the longer wait.
    press("UIOutOfMovesWindow/GiveUp", 30);
    waitForWindow(eWindow::Stage);
    std::vector<std::string> reported;
    for (const Testing::OutsideServices::Event& event : testPlatform.outside().events)
        if (event.name.starts_with("EventStage"))
            reported.push_back(event.name);
    EXPECT_THAT(reported, testing::ElementsAre("EventStageStart_10", "EventStageComplete_10", "EventStageStart_10",
                                               "EventStageFail_10"));
}

TEST_F(StageFlowTest, AStageThatCannotBeReadLeadsBackToTheMapAndCostsNothing) {
    setGold(1000);
    // The text is no valid stage, so loading fails after the player has already pressed start.
    resources().overrideText("Stage/Stage2", "{ not a stage");
    openStageWindow();
    // A booster is chosen as well, to show that its price is not lost with the failed start.
    press("Boost1");
    press("BeforePlay/Start");
    EXPECT_EQ(awaitMessage(), StringHelper::get(ePlayString::StageFailedToLoad));
    EXPECT_THAT(takeErrors(), testing::Each(HasSubstr("Stage2")));
    answerMessage("Ok");
    waitForScene(eScene::WorldMap);
    EXPECT_EQ(wallet().Gold(), 1000);
    EXPECT_EQ(wallet().Heart(), kHearts);
}

// The first score already fills an int, so the second would overflow if it were simply added.
// Without thresholds the gauge has nothing to measure against and must stay at 0.
TEST_F(StageFlowTest, WithoutThresholdsTheGaugeStaysEmptyAndTheScoreStopsAtTheLargestInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    StageSerializeData starless = stageWith(9, kOutOfReach);
    starless.fieldScores.clear();
    startStage(starless);
    field().sendScore(kLargest, {});
    field().sendScore(kLargest, {});
    stepFrames(2);
    EXPECT_EQ(textOf("Top/Points"), std::to_string(kLargest));
    EXPECT_EQ(object("Top/Gauge").getAllInChildren<Image>().back()->fillAmount(), 0);
}

TEST_F(StageFlowTest, ASceneChangeInTheMiddleOfATurnLeavesNothingBehindThatActs) {
    // Leaves the stage at nine points of the turn, from 0 to 80 frames after the move.
    for (int frames = 0; frames < 90; frames += 10) {
        startStage(stageWith(1, kOutOfReach));
        playMove();
        stepFrames(frames);
        goToWorldMap();
        // Gives anything left over from the stage time to act. The single move was the last one,
        // so a late window would show up here.
        runFor(2);
        EXPECT_FALSE(windows().getLastWindow<GameUIWindow>());
    }
}

TEST_F(StageFlowTest, ABoardWithNoMoveSaysSoOnceTheMessageInTheWayHasGone) {
    // In a row equal letters are four cells apart, in a column two, so no swap can bring three
    // together.
    const BoardText stuck{"R O Y G R O Y G R", "Y G R O Y G R O Y", "R O Y G R O Y G R",
                          "Y G R O Y G R O Y", "R O Y G R O Y G R", "Y G R O Y G R O Y",
                          "R O Y G R O Y G R", "Y G R O Y G R O Y", "R O Y G R O Y G R"};
    // Only four blocks are left, each of another colour, so no order of them holds a match.
    BoardText lost(9, "# # # # # # # # #");
    lost.front() = "R G B Y # # # # #";
    GameAdsManager::Instance().noAds();
    // Stuck, a reshuffle helps; lost, none can.
    for (const auto& [drawing, announcement] :
         {std::pair(stuck, eString::MsgNotSwap), {lost, eString::MsgNotShuffle}}) {
        SCOPED_TRACE(StringHelper::get(announcement));
        StageSerializeData stage = stageWith(5, kOutOfReach);
        // The drawing supplies only the blocks. Moves and goal come from the stage above.
        const StageSerializeData board = stageOf(drawing);
        stage.stageblocks = board.stageblocks;
        replaceStage(stage);
        goToStage(kStage);
        // The message is posted before the board is ready, and the 8 seconds give the stage time
        // to find that there is no move. That news must wait behind the first message and neither
        // replace it nor get lost.
        postMsg<MsgOKMessageWindow>("In the way");
        runFor(8);
        EXPECT_EQ(awaitMessage(), "In the way");
        answerMessage("Ok");
        EXPECT_EQ(awaitMessage(), StringHelper::get(announcement));
        screenshot(fmt::format("no-move-{}", int(announcement)));
    }
}

/// A point in a stage of one or two moves at which the player may vanish.
struct Moment {
    const char* name;
    int targetScore;
    // A plain function pointer, so the moments can use named functions or lambdas that capture
    // nothing. It gets the test as an argument because it is no member.
    void (*reach)(PlayTest& game);
    int heartsLost;
    bool isWon;
};

void playUntil(PlayTest& game, bool (*hasCome)()) {
    game.playMove();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(game.runUntil(hasCome, 60));
}

// Needs a stage of exactly two moves that cannot be won. The first move must end with the board
// ready again, the second with the offer to continue.
void runOutOfMoves(PlayTest& game) {
    playUntil(game, [] { return PlayTest::field().isIn(PlayTest::FieldCase::Ready); });
    playUntil(game, [] { return PlayTest::isWindowOpen(eWindow::OutOfMoves); });
}

void refuseToContinue(PlayTest& game) {
    runOutOfMoves(game);
    game.press("UIOutOfMovesWindow/GiveUp");
    // Returns as soon as the offer has closed, which is the gap before the window for the failed
    // stage opens.
    game.waitForWindowToClose(eWindow::OutOfMoves);
}

constexpr int kLost = PlayTest::kOutOfReach;
constexpr int kWon = PlayTest::kAnyMatch;
// Each entry gives the name, the goal, the way there, the hearts lost and whether the stage counts
// as won. Losing costs one heart from the first move on, and costs it once however far the defeat
// has come. As soon as the goal is reached no heart is lost and the win counts, even before the
// bonus.
const Moment kMoments[] = {
    {"BeforeTheFirstMove", kLost, [](PlayTest&) {}, 0, false},
    {"AfterAMove", kLost, [](PlayTest& game) { game.playMove(); }, 1, false},
    {"AtTheOfferToContinue", kLost, runOutOfMoves, 1, false},
    {"BeforeTheFailWindow", kLost, refuseToContinue, 1, false},
    {"OnTheFailWindow", kLost,
     [](PlayTest& game) {
         refuseToContinue(game);
         game.waitForWindow(eWindow::Stage);
     },
     1, false},
    {"InTheWinningCascade", kWon,
     [](PlayTest& game) {
         playUntil(game, [] { return PlayTest::stage().isClearStage(); });
         // Makes sure that the goal was met while blocks still fall, since a field at rest would
         // be a later moment.
         ASSERT_TRUE(PlayTest::field().isIn(PlayTest::FieldCase::MatchAndDrop));
     },
     0, true},
    {"AsTheBonusBegins", kWon,
     [](PlayTest& game) { playUntil(game, [] { return PlayTest::field().isIn(PlayTest::FieldCase::BonusMode); }); }, 0,
     true},
    {"DuringTheToasts", kWon,
     [](PlayTest& game) { playUntil(game, [] { return PlayTest::stage().isIn(PlayScene::eCase::Result); }); }, 0, true},
    {"OnTheClearWindow", kWon,
     [](PlayTest& game) { playUntil(game, [] { return PlayTest::isWindowOpen(eWindow::Stage); }); }, 0, true},
};

class HeartRuleTest : public PlayTest, public testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {
        // Two moves are what runOutOfMoves counts on. The moments of a win need only the first.
        startStage(stageWith(2, GetParam().targetScore));
        GetParam().reach(*this);
    }

    // Compares with the moment's entry after the restart, so only what was saved can count.
    static void expectSettled() {
        EXPECT_EQ(wallet().Heart(), kHearts - GetParam().heartsLost);
        EXPECT_EQ(progress().IsClearStage(kStage), GetParam().isWon);
    }
};

TEST_P(HeartRuleTest, Quitting) {
    quitAndRestart();
    expectSettled();
}

// Coming back once must neither return the heart nor cause it to be taken again when the game is
// then ended in the background.
TEST_P(HeartRuleTest, BeingEndedInTheBackgroundAfterComingBackOnce) {
    stayAway(std::chrono::seconds(1));
    runtime().setPaused(true);
    killAndRestart();
    expectSettled();
}

// The name of the moment becomes part of the test name, so it may hold only letters and digits and
// must be unique.
INSTANTIATE_TEST_SUITE_P(At, HeartRuleTest, testing::ValuesIn(kMoments),
                         [](const auto& moment) { return moment.param.name; });

} // namespace
} // namespace Glimmerstep
