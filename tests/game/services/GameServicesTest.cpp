/*
 * Tests sign-in, leaderboard and achievement screens, and cloud saves through the social manager.
 * Calls that need a player sign in first, so a gate on the sign-in also decides what happens to
 * the save or screen behind it. An upload passes through the slot's open and commit steps, a
 * download through open, a question to the player, and read; stalling or failing one step shows
 * where a call ends. Results gather in one list in the order of their callbacks, so tests compare
 * the whole sequence.
 */
#include "game/data/save/UserSerialize.h"
#include "game/services/social/GameServicesIds.h"
#include "game/services/social/GameSocialManager.h"
#include "tests/game/services/ServicesTest.h"

namespace Glimmerstep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using enum eGameSocialResult;

class GameServicesTest : public ServicesTest {
protected:
    static GameSocialManager& social() { return GameSocialManager::Instance(); }
    static GameSocialGoogle& google() { return *social().google(); }

    GameSocialCallback record() {
        return [this](eGameSocialResult result) { results.push_back(result); };
    }
    // Covers the case where a save exists and the player is asked about it; without a save no
    // question appears to be answered.
    void download(std::string_view answer) {
        google().loadFromCloud(record());
        answerMessage(answer);
    }
    static GameSocialGoogle::Ticks savedTime() {
        // Starts at -1 because 0 is a real answer, given when no save can be reached. The callback
        // writes to a local variable, so it has to run before getSavedDataTime() returns.
        GameSocialGoogle::Ticks ticks = -1;
        google().getSavedDataTime([&](GameSocialGoogle::Ticks answer) { ticks = answer; });
        return ticks;
    }

    std::vector<eGameSocialResult> results;
};

TEST_F(GameServicesTest, TheFirstScreenSignsThePlayerInAndCountsAsShowingUntilItCloses) {
    int photoRefreshCount = 0;
    gameSignals().lobbyTopPhotoRefresh.connect(listener, [&] { ++photoRefreshCount; });
    // Reported before any sign-in, the score must still be on the leaderboard once the player is
    // signed in.
    social().reportScore(4200);
    outside.signIn.stall();
    google().showLeaderboardUI(record());
    // Two screens are requested during one stalled sign-in; they end as one Fail and one Success,
    // and the sign-in is called once.
    google().showAchievementsUI(record());
    EXPECT_TRUE(social().isLogining());
    EXPECT_FALSE(social().isAllLoggedIn());

    outside.signIn.resume();
    EXPECT_THAT(results, ElementsAre(Fail, Success));
    EXPECT_THAT(screens.leaderboard.scores, ElementsAre(4200));
    EXPECT_FALSE(social().isLogining());
    EXPECT_TRUE(social().isAllLoggedIn());
    EXPECT_TRUE(google().isShowing());
    screens.dismiss();
    EXPECT_FALSE(google().isShowing());

    social().showAchievementsUI();
    EXPECT_EQ(outside.signIn.callCount(), 1);
    EXPECT_EQ(photoRefreshCount, 1);
}

TEST_F(GameServicesTest, OnlyAClearedStageAmongTheFirstFiveWinsAnAchievement) {
    // Stages 3 and 6 are cleared, then 0, 2, 3 and 6 are reported. Stage 2 is not cleared, 6 lies
    // beyond the fifth and 0 is no stage to win, which leaves stage 3 alone with 100.
    for (const int stageId : {3, 6})
        user().userStageData().ClearStage(stageId);
    for (const int stageId : {0, 2, 3, 6})
        social().reportProgress(stageId);
    social().showAchievementsUI();
    EXPECT_THAT(screens.achievements, ElementsAre(testing::Pair(GameServicesIds::achievement_stage_3_clear, 100)));
}

TEST_F(GameServicesTest, OfflineOrRefusedNothingIsOpened) {
    outside.signIn.fail();
    // The offline pass gives the first two results and the refused sign-in the last two.
    // InternetReachable is what a call reports while there is no connection.
    for (const bool isOnline : {false, true}) {
        setOnline(isOnline);
        google().saveToCloud(record());
        google().loadFromCloud(record());
        social().showLeaderboardUI();
    }
    EXPECT_THAT(results, ElementsAre(InternetReachable, InternetReachable, Fail, Fail));
    EXPECT_THAT(takeMessages(), says(eString::MsgNotConnectNetWork));
    EXPECT_EQ(savedTime(), 0);
    EXPECT_EQ(outside.slotOpen.callCount(), 0);
    EXPECT_FALSE(social().isLogining());
}

TEST_F(GameServicesTest, AFailedUploadLeavesTheEarlierOne) {
    google().saveToCloud(record());
    const auto uploadTime = GameSocialGoogle::toTicks(wallClock().now());
    // Moving the clock makes a later upload distinguishable: had a failed one replaced the save,
    // its time would be an hour newer.
    wallClock().advance(1h);
    for (Testing::Gate* step : {&outside.slotOpen, &outside.slotCommit}) {
        step->fail();
        google().saveToCloud(record());
        step->resume();
    }
    EXPECT_THAT(results, ElementsAre(Success, Fail, Fail));
    EXPECT_EQ(savedTime(), uploadTime);
}

TEST_F(GameServicesTest, ADownloadNamesTheDateAndHandsTheUploadedGameToTheLoadingScene) {
    wallClock().set(std::chrono::local_days(2031y / 3 / 4) + 9h + 5min);
    setGold(777);
    google().saveToCloud(record());
    // The time is in ticks of 100 nanoseconds since the start of year 1: 741,504 days plus 32,700
    // seconds for 9:05 make 64,065,978,300 seconds, times ten million.
    EXPECT_EQ(savedTime(), 640'659'783'000'000'000);
    // Changing the gold after the upload means 777 can come back only from the cloud copy.
    setGold(1);

    google().loadFromCloud(record());
    EXPECT_THAT(awaitMessage(), testing::HasSubstr("Mar 04, 2031(9:05:00)"));
    press("Yes");
    ASSERT_TRUE(runUntil([&] { return results.size() == 2; }));
    EXPECT_THAT(results, ElementsAre(Success, Success));
    EXPECT_TRUE(scenes().isChangingScene());

    // The data waits with the scene manager for the next scene, so the test parses and applies it
    // itself.
    UserSerialize store;
    ASSERT_TRUE(store.SetParseCloudData(scenes().loadData<LoadDataLoadSceneData>().data));
    user().Deserialize(store, true);
    EXPECT_EQ(wallet().Gold(), 777);
}

TEST_F(GameServicesTest, ADownloadThatBringsNothingStaysInItsScene) {
    google().loadFromCloud(record());
    EXPECT_THAT(takeMessages(), IsEmpty());
    // The empty callback keeps this upload's success out of the results.
    google().saveToCloud({});
    download("No");
    EXPECT_THAT(results, ElementsAre(NoCloudData));

    outside.slotRead.fail();
    download("Yes");
    outside.slotRead.resume();
    // Commits to the slot directly through the platform, bypassing the game's own upload, so that
    // the next download finds a save that brings no data.
    platform().gameServices().savedGames().commit({"GlimmerstepData_001", savedTime(), ""}, "", [](bool) {});
    download("Yes");
    EXPECT_THAT(results, ElementsAre(NoCloudData, Fail, NoCloudData));
    EXPECT_FALSE(scenes().isChangingScene());
}

TEST_F(GameServicesTest, ASignInOrATransferThatIsNeverAnsweredFailsInTimeAndItsLateAnswerIsPassedOver) {
    outside.signIn.drop();
    google().saveToCloud(record());
    runFor(SignIn::kAnswerSeconds - 1);
    EXPECT_TRUE(social().isLogining());
    runFor(2);
    EXPECT_FALSE(social().isLogining());
    EXPECT_THAT(results, ElementsAre(Fail));
    outside.signIn.resume();

    // Each upload is given up on after kTransferSeconds, and the step is resumed only then. The
    // late answer must not add a second result to the Fail already recorded.
    for (Testing::Gate* step : {&outside.slotOpen, &outside.slotCommit}) {
        step->stall();
        google().saveToCloud(record());
        runFor(GameSocialGoogle::kTransferSeconds + 1);
        step->resume();
    }
    EXPECT_THAT(results, ElementsAre(Fail, Fail, Fail));

    google().saveToCloud(record());
    for (Testing::Gate* step : {&outside.slotOpen, &outside.slotRead}) {
        step->stall();
        google().loadFromCloud(record());
        // The question comes after the open step and before the read, so it can be answered only
        // when the read is the step that stalls.
        if (step == &outside.slotRead)
            answerMessage("Yes");
        stayAway(1h);
        // A wait interrupted by time away ends shortly after the return, so running kAfterReturn
        // and half a second more is enough.
        runFor(ServiceWait::kAfterReturn + 0.5f);
        // Clears what was shown so far, so that the check below sees only messages caused by the
        // late answer.
        takeMessages();
        step->resume();
        runFor(1);
        EXPECT_THAT(takeMessages(), IsEmpty()) << "a late answer asks nothing";
    }
    EXPECT_THAT(results, ElementsAre(Fail, Fail, Fail, Success, Fail, Fail));
    EXPECT_FALSE(scenes().isChangingScene());
}

TEST_F(GameServicesTest, ASignInGivenUpOnThatAnswersBesideTheNextOneSignsThePlayerInOnce) {
    outside.signIn.stall();
    google().saveToCloud(record());
    runFor(SignIn::kAnswerSeconds + 1);
    google().saveToCloud(record());
    // Releases the abandoned sign-in along with the current one; just the second upload may gain a
    // result from it.
    outside.signIn.resume();
    EXPECT_THAT(results, ElementsAre(Fail, Success));
    EXPECT_EQ(google().user()->name(), platform().gameServices().localPlayer().name);
}

TEST_F(GameServicesTest, TheOtherPlatformSignsInForItsScreensToo) {
    auto& apple = social().createPlatform<GameSocialApple>();
    apple.showAchievementsUI(record());
    EXPECT_EQ(screens.open, Screen::Achievements);
    EXPECT_THAT(results, ElementsAre(Success));
    EXPECT_TRUE(apple.isShowing());
    // The screen is not dismissed here: leaving the game and coming back is enough to end the
    // showing state.
    stayAway(1min);
    EXPECT_FALSE(apple.isShowing());
}

} // namespace
} // namespace Glimmerstep
