/*
 * Runs scene changes, pauses, back key presses and save loading in a running game and checks what
 * the player is left with. The tests act through the manager singletons and the ShellTest helpers,
 * then let frames pass, because curtains, windows and messages take time to come and go. Two
 * pieces of state recur: the hearts in the wallet with the schedule that recharges them, and the
 * pause window with the time scale it stops. Where something has to last, the check comes after a
 * restart or a load.
 */
#include "engine/draw/Display.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "framework/encoding/Json.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/GameTableManager.h"
#include "game/scenes/UILoading.h"
#include "game/scenes/loading/LoadDataScene.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/UIMessages.h"
#include "tests/support/game/ShellTest.h"

#include <gmock/gmock.h>

namespace Glimmerstep {
namespace {

using namespace std::chrono_literals;

class SceneManagerTest : public ShellTest {
protected:
    void enterStage(int hearts, bool hasSwapped) {
        setHearts(hearts);
        goToStage(1);
        // Set last, once the stage is entered, so that entering it cannot change the flag.
        standIn().hasHeartAtStake = hasSwapped;
    }
    // Looked up anew on each call, so a test that loads a save sees the schedule that is there
    // afterwards and not a pointer from before.
    static const ScheduleWork* heartWork() {
        return GameSchedulerManager::Instance().GetScheduleWork(eScheduler::Common, eCommon::HeartChargeInterval);
    }
};

TEST_F(SceneManagerTest, TheClosingCurtainTakesAllPressesAndASecondChangeIsIgnored) {
    bool hasArrived = false;
    scenes().loadScene(eScene::WorldMap, WorldMapSceneData{[&] { hasArrived = true; }}, true);
    bool isAnswered = false;
    // Posted while the curtain is closing. The window goes away with the old scene and its
    // callback does not run, so isAnswered stays false.
    postMsg<MsgOKMessageWindow>("Behind the curtain", [&] { isAnswered = true; });
    runFor(0.3f);
    EXPECT_FALSE(canPress(object("Ok")));
    // Asked for while the first change is still under way, so it is dropped and not queued: the
    // wait below ends in WorldMap.
    scenes().loadScene(eScene::Lobby, LobbySceneData{}, true);

    waitForScene(eScene::WorldMap);
    EXPECT_TRUE(hasArrived);
    EXPECT_FALSE(isWindowOpen(eWindow::Message));
    EXPECT_FALSE(isAnswered);
}

/// A display that is reading the images of its frame until told that they are in.
class ReadingDisplay : public Display {
public:
    void drawScene() override {}
    Pixels captureScene() override { return {}; }
    bool isAwaitingImages() const override { return isReading; }

    // Starts out true, so the wait is on from the first frame. Clearing it lets the curtain open.
    bool isReading = true;
};

TEST_F(SceneManagerTest, TheCurtainStaysClosedUntilTheNewScenesImagesAreIn) {
    ReadingDisplay display;
    screen().setDisplay(&display);
    scenes().loadScene(eScene::WorldMap, WorldMapSceneData{}, true);
    // The scene becomes current while the display is still reading. Arriving and opening the
    // curtain are separate steps, and only the second waits for the images.
    ASSERT_TRUE(runUntil([&] { return scenes().isCurrentScene(eScene::WorldMap); }));
    // A reference to the live object, so position() gives where the drape is now, while closed
    // keeps a copy of where it was two seconds earlier.
    const Object& drape = *world().findComponent<UILoading>()->object().find("Left");
    const Vec2 closed = drape.position();
    runFor(2);
    EXPECT_EQ(drape.position(), closed);

    display.isReading = false;
    waitForScene(eScene::WorldMap, 1);
    // The display lives on the stack of this test, so the screen has to let go of it before the
    // test returns.
    screen().setDisplay(nullptr);
}

TEST_F(SceneManagerTest, TheStageRequestReachesThePlayScene) {
    // The request goes in as the load data of LoadStage and is read back as that of Play, so the
    // step between them must hand on the stage id and the boosts in their order.
    scenes().loadScene(eScene::LoadStage, LoadStageLoadSceneData{{.stageTableId = 7, .boostMakeTypes = {1, 3}}}, true);
    waitForScene(eScene::Play);
    EXPECT_EQ(scenes().loadData<PlayLoadSceneData>().stageTableId, 7);
    EXPECT_THAT(scenes().loadData<PlayLoadSceneData>().boostMakeTypes, testing::ElementsAre(1, 3));
}

TEST_F(SceneManagerTest, AHeartAtStakeIsHeldBackOnlyWhileTheGameIsAway) {
    // With adverts off, no interstitial card comes between the return and the count of the hearts.
    GameAdsManager::Instance().noAds();
    struct Case {
        int hearts;
        bool hasSwapped;
        int heartsWhileAway;
    };
    // With 3 hearts and one at stake, 2 are left while away and 3 after the return. With 0 there
    // is nothing to take, so the count stays at 0 and the return must not make it 1.
    for (const Case& each : {Case{3, false, 3}, Case{3, true, 2}, Case{0, true, 0}, Case{1, true, 0}}) {
        enterStage(each.hearts, each.hasSwapped);
        runtime().setPaused(true);
        EXPECT_EQ(wallet().Heart(), each.heartsWhileAway);
        // What is given back depends on what was taken, and not on how the stage stands by then.
        standIn().hasHeartAtStake = !each.hasSwapped;
        runtime().setPaused(false);
        EXPECT_EQ(wallet().Heart(), each.hearts);
    }
}

// Paused, the heart is already held back, 3 down to 2, and quitting must not take a second one.
// Not paused, quitting has to take it itself. Both ways end at 2, read after the restart.
TEST_F(SceneManagerTest, QuittingAStageCostsOneHeartPausedOrNot) {
    for (const bool isPaused : {false, true}) {
        enterStage(3, true);
        runtime().setPaused(isPaused);
        quitAndRestart();
        EXPECT_EQ(wallet().Heart(), 2);
    }
}

TEST_F(SceneManagerTest, ThePauseWindowHoldsTimeAndThenCreditsTheHearts) {
    setHearts(1);
    // One second more than the interval, so exactly one heart falls due while the game is away.
    stayAway(heartWork()->IntervalTime() + 1s);
    press("InterstitialCard/Accept");
    // Taken after the card is gone and the pause window holds time. Two seconds later the same
    // value must still be there, and the heart that fell due is not yet credited.
    const TimeSpan remaining = heartWork()->RemainingTime();
    runFor(2);
    screenshot("pause");
    EXPECT_EQ(frameTime().scale(), 0);
    EXPECT_EQ(heartWork()->RemainingTime(), remaining);
    EXPECT_EQ(wallet().Heart(), 1);

    press("Resume");
    // The window takes some frames to close, and the time scale, the heart and the schedule are
    // checked only after that.
    ASSERT_TRUE(runUntil([] { return !windows().isOpenedPauseWindow(); }));
    EXPECT_EQ(frameTime().scale(), 1);
    EXPECT_EQ(wallet().Heart(), 2);
    EXPECT_FALSE(heartWork()->Pause());
}

TEST_F(SceneManagerTest, DancersArePaidForTheTimeAwayOnlyAfterATimedInterstitial) {
    GameAdsManager::Instance().noAds();
    // Empties the gold first, so a current gold of 0 after an hour away means that the hour was
    // not paid.
    user().CollectAllGold();
    stayAway(1h);
    EXPECT_EQ(user().userClubData().GetCurrentGold(1), 0);

    GameAdsManager::Instance().setIsShowAdsLobbyBySecond(true);
    // Long enough to fill the gold box whatever its size. The flag is used up by the return, so a
    // further absence is not paid on its account.
    stayAway(std::chrono::years(100));
    EXPECT_TRUE(user().userClubData().IsMaxGoldBox(1));
    EXPECT_FALSE(GameAdsManager::Instance().isShowAdsLobbyBySecond());
}

// Nobody presses Resume here. The scene change itself has to close the window, set the time scale
// back to 1 and let the heart schedule run again, or the new scene would stand still.
TEST_F(SceneManagerTest, ASceneChangeTakesThePauseWindowWithIt) {
    setHearts(1);
    runtime().setPaused(true);
    scenes().loadScene(eScene::WorldMap, WorldMapSceneData{}, true);
    waitForScene(eScene::WorldMap);
    EXPECT_FALSE(windows().isOpenedPauseWindow());
    EXPECT_EQ(frameTime().scale(), 1);
    EXPECT_FALSE(heartWork()->Pause());
}

TEST_F(SceneManagerTest, NoPauseWindowOpensOverAnAdvertAStagesOptionsOrTheLogin) {
    GameAdsManager::Instance().showAds(eAdsSystem::ShopGold);
    stayAway(1s);
    EXPECT_FALSE(windows().isOpenedPauseWindow());
    // Ends the advert that is still open, so that the next case is held back by the options alone.
    watchAdvert();

    goToStage(1);
    windows().openOptionWindow();
    stayAway(1s);
    EXPECT_FALSE(windows().isOpenedPauseWindow());

    killAndRestart();
    stayAway(1s);
    EXPECT_FALSE(windows().isOpenedPauseWindow());
}

TEST_F(SceneManagerTest, OneNotificationStaysScheduledForTomorrowsSpins) {
    const DateTime midnight = std::chrono::floor<std::chrono::days>(wallClock().now());
    wallClock().set(midnight + 20h);
    stayAway(1h);
    const auto& scheduled = testPlatform.outside().notifications;
    ASSERT_EQ(scheduled.size(), 1u);
    // The clock stands at 20:00 and the game is away until 21:00. Three hours remain to midnight,
    // to which the minutes of RouletteTime are added, so the delay is counted from the return.
    // Counted from the leaving it would be four hours and more.
    EXPECT_EQ(scheduled[0].delay, 3h + std::chrono::minutes(tables().getCommonIntValue(eCommon::RouletteTime)));
    EXPECT_EQ(scheduled[0].title, StringHelper::get(eString::NotifiRouletteTitle));
}

TEST_F(SceneManagerTest, TheBackKeyClosesThePauseWindowThenAWindowAtRestAndThenGoesToTheScene) {
    windows().openGoldWindow();
    // Pressed while the window is still opening, and so without effect: the window goes on to open
    // fully.
    pressKey(Key::Back);
    waitForWindow(eWindow::Gold, 1);

    standIn().barsBackKey = true;
    windows().openPauseWindow({}, {});
    // The first press closes the pause window even though the scene bars the key. The second finds
    // only the gold window and is barred, so that window stays.
    for (int press = 0; press < 2; ++press) {
        pressKey(Key::Back);
        runFor(1);
        EXPECT_FALSE(windows().isOpenedPauseWindow());
        EXPECT_TRUE(isWindowOpen(eWindow::Gold));
    }

    standIn().barsBackKey = false;
    pressKey(Key::Back);
    waitForWindowToClose(eWindow::Gold);
    EXPECT_EQ(standIn().backPressesWithoutWindow, 0);
    pressKey(Key::Back);
    EXPECT_EQ(standIn().backPressesWithoutWindow, 1);
}

TEST_F(SceneManagerTest, ACloudSaveReplacesTheProgressAndReturnsToWhereThePlayerWas) {
    clearStages(4);
    setHearts(2);
    UserSerialize store;
    store.ReadAllData();
    // The schedules are added to the store by a separate call, which puts the state of the heart
    // charge into the save as well.
    GameSchedulerManager::Instance().Serialize(store);
    const std::string save = store.GetParseCloudDataToByte();
    // Progress that the load must overwrite. Nine cleared stages or nine hearts would show through
    // in the checks below if anything of it stayed.
    clearStages(9);
    setHearts(9);
    wallClock().advance(std::chrono::seconds(tables().getCommonIntValue(eCommon::HeartChargeInterval)));

    scenes().loadScene(eScene::LoadData, LoadDataLoadSceneData{.prevScene = eScene::WorldMap, .data = save}, true);
    waitForScene(eScene::WorldMap);
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgLoadSuccess));
    // Four stages were cleared in the save, so the player stands at 5. The save holds 2 hearts,
    // and the interval that passed since then adds one, which makes 3.
    EXPECT_EQ(user().userVolatileData().playLastestStageId, 5);
    EXPECT_EQ(wallet().Heart(), 3);
}

TEST_F(SceneManagerTest, ACloudSaveThatCannotBeReadChangesNothingAndSaysSo) {
    setHearts(2);
    // Kept to show that a failed load leaves the recharge running from the same start, and not
    // merely the same number of hearts.
    const DateTime rechargeStart = heartWork()->StartTime();
    scenes().loadScene(eScene::LoadData, LoadDataLoadSceneData{.prevScene = eScene::Lobby, .data = "garbage"}, true);
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgLoadFailed));
    EXPECT_TRUE(scenes().isCurrentScene(eScene::Lobby));
    EXPECT_EQ(wallet().Heart(), 2);
    EXPECT_EQ(heartWork()->StartTime(), rechargeStart);
}

TEST_F(SceneManagerTest, RestoredPurchasesAreTakenInAndKeptAndAnUnreadableListChangesNothing) {
    const auto restore = [this](std::string restoreJsonData) {
        scenes().loadScene(eScene::LoadData,
                           LoadDataLoadSceneData{.prevScene = eScene::WorldMap,
                                                 .restoreJsonData = std::move(restoreJsonData),
                                                 .isRestore = true},
                           true);
        waitForScene(eScene::WorldMap);
        return awaitMessage();
    };
    UserSerialize store;
    store.ReadAllData();
    RestoreData purchases = store.GetCompareRestoredData(std::nullopt);
    purchases.IsNoAds = true;
    EXPECT_EQ(restore("{"), StringHelper::get(eString::MsgLoadFailed));
    // The message has to be answered before the next restore, so that awaitMessage then reads the
    // new one.
    answerMessage("Ok");
    EXPECT_FALSE(wallet().isNoAds());

    EXPECT_EQ(restore(Json::write(purchases)), StringHelper::get(eString::MsgLoadSuccess));
    EXPECT_TRUE(wallet().isNoAds());
    EXPECT_TRUE(GameAdsManager::Instance().isNoAds());
    // The wallet is read again after a restart, which shows that the purchase was stored and not
    // only set in memory.
    killAndRestart();
    EXPECT_TRUE(wallet().isNoAds());
}

TEST_F(SceneManagerTest, TheSavesOnThisMachineCanBeReadAgain) {
    setHearts(2);
    UserSerialize store;
    UserData::Data record = store.GetData<UserData>();
    record.m_heart = 4;
    // Only the store gets 4 hearts, while the running game still has 2. Reading 4 afterwards means
    // that the data came from the store.
    store.SetData<UserData>(record);
    LoadDataScene::loadTestData();
    EXPECT_EQ(wallet().Heart(), 4);
    EXPECT_NE(heartWork(), nullptr);
}

} // namespace
} // namespace Glimmerstep
