/*
 * Starts the game from nothing and follows the road through loading and login to the intro or the
 * lobby, with one thing going wrong or being slow at a time. The fixture leaves the player
 * unbooted, so a test can first break a file, a permission or a service and then call boot() or
 * launch(). Messages hold the road up: a test reads one with awaitMessage() and answers it before
 * the next step. Restarts within a test show what is remembered from one run to the next.
 */
#include "game/scenes/StartUp.h"

#include "engine/core/Resources.h"
#include "engine/scene/World.h"
#include "framework/social/SocialFaceBook.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/sound/Speaker.h"
#include "game/scenes/start/UILoginLoadGauge.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/UIMessages.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "tests/support/game/ShellTest.h"
#include "tests/support/platform/FullDisk.h"
#include "tests/support/platform/LoopbackServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <future>

namespace Glimmerstep {
namespace {

using enum eResource;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public ShellTest {
protected:
    // NotBooted leaves the start to each test, which can so put its conditions in place before
    // loading begins.
    StartUpTest() : ShellTest(Player::NotBooted) {}

    static float barAmount() { return world().findComponent<UILoginLoadGauge>()->amount(); }
};

TEST_F(StartUpTest, TheFirstRunShowsTheIntroAndLaterOnesGoStraightToTheLobby) {
    boot();
    EXPECT_TRUE(testPlatform.device().isKeptAwake);
    EXPECT_FALSE(isShown("LoadGauge"));
    screenshot("login");
    press("Start");
    runFor(0.2f);
    screenshot("curtain");
    waitForScene(eScene::Intro);
    // On arrival the button is still fully transparent, yet it can already be pressed. At the end
    // of the intro its opacity is 1.
    EXPECT_EQ(object("Skip").opacity(), 0);
    press("Skip");
    waitForScene(eScene::Lobby);

    killAndRestart();
    press("Start");
    waitForScene(eScene::Lobby, 2);
}

TEST_F(StartUpTest, TheIntroEndsOnACutThatInvitesThePressThatLeavesIt) {
    boot();
    goTo(eScene::Intro);
    // Each cut sounds as it comes in.
    std::vector<eResource> heard;
    // The condition is asked again and again as frames pass, and it collects sounds on the way.
    // Each one is kept the first time it is found playing, so heard is in the order of the cuts.
    // The test on the range leaves out other effects, and the search leaves out a sound that is
    // still playing from an earlier look.
    ASSERT_TRUE(runUntil([this, &heard] {
        for (const Speaker* speaker : SoundManager::Instance().speakers(SoundType::SE)) {
            const auto sound = static_cast<eResource>(speaker->resId());
            if (speaker->sound().isPlaying() && sound >= SEIntroCut01 && sound <= SEIntroCut10 &&
                std::ranges::find(heard, sound) == heard.end())
                heard.push_back(sound);
        }
        return isShown("Begin");
    }));
    // SEIntroCut09 lies within the range above but must not be heard: the eighth sound is followed
    // directly by SEIntroCut10, nine in all.
    EXPECT_THAT(heard, ElementsAre(SEIntroCut01, SEIntroCut02, SEIntroCut03, SEIntroCut04, SEIntroCut05, SEIntroCut06,
                                   SEIntroCut07, SEIntroCut08, SEIntroCut10));
    EXPECT_EQ(object("Skip").opacity(), 1);
    EXPECT_TRUE(isShown("Cut9"));
    screenshot("intro-end");
    press("Begin");
    waitForScene(eScene::Lobby);
    // The mark is set once the intro has been left.
    EXPECT_TRUE(wallet().isShowIntroMovie());
}

TEST_F(StartUpTest, TheRoadWaitsUntilThePermissionIsGranted) {
    // Must be in place before launch(), because the permission is asked for while the game loads.
    testPlatform.outside().permission.fail();
    launch();
    runFor(2);
    screenshot("loading");
    // Each Ok leads to another request and another refusal, so the same message returns. Meanwhile
    // the bar stands between about 0.820 and 0.850 and Start stays hidden.
    for (int refusal = 0; refusal < 2; ++refusal) {
        const std::string message = awaitMessage();
        EXPECT_EQ(message, StringHelper::get(eString::PermissionWarninig));
        EXPECT_NEAR(barAmount(), 0.835f, 0.0151f);
        EXPECT_FALSE(isShown("Start"));
        answerMessage("Ok");
    }
    awaitMessage();
    // Lifted before the third message is answered, since the answer sets off the next request,
    // which is then granted.
    testPlatform.outside().permission.resume();
    answerMessage("Ok");
    press("Start");
    waitForScene(eScene::Intro);
}

TEST_F(StartUpTest, ProgressThatCannotBeReadIsToldOfOnceWithWhereItsCopyIsKept) {
    const std::string database = (testPlatform.folder() / "preferences.db").string();
    // One value is spoiled and the database itself stays whole. The message therefore names the
    // database with the key under which the unreadable text is kept.
    platform().preferences().setString("StageData", "not a cipher text");
    boot();
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgEarlierProgressKept, database + " (StageData.unreadable)"));
    answerMessage("Ok");
    press("Start");
    waitForScene(eScene::Intro);

    // The runtime is stopped before the database file is replaced beneath it.
    stopRuntime();
    // The whole file is spoiled now. The call returns something that counts as true when it fails,
    // hence ASSERT_FALSE.
    ASSERT_FALSE(Platform::writeFileAtomically(database, std::string(2000, 'x')));
    // SQLite keeps recent changes in these files beside the database. Left in place, they could be
    // applied to the new content or bring old pages back.
    for (const char* journal : {"-wal", "-shm"})
        std::filesystem::remove(database + journal);
    // The restart reports the damage as a test failure. The macro catches it and passes only if
    // there is exactly one with this text.
    EXPECT_NONFATAL_FAILURE(testPlatform.restart(), "it is kept as");
    restartRuntime();
    boot();
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgEarlierProgressKept, database + ".damaged-1"));
    answerMessage("Ok");
    runFor(1);
    EXPECT_FALSE(windows().isOpened(eWindow::Message));

    // The copy was told of in the run before, so this start must stay quiet.
    killAndRestart();
    runFor(3);
    EXPECT_FALSE(windows().isOpened(eWindow::Message));
}

TEST_F(StartUpTest, ThePlayerHearsOnceWhenSavingStopsAndAgainIfItStopsOnceMore) {
    boot();
    // The disk is full only while the FullDisk object lives, that is, for this one save. When the
    // lambda returns there is room again.
    const auto saveToAFullDisk = [] {
        const Testing::FullDisk fullDisk;
        wallet().IncreaseStar(1);
    };
    EXPECT_NONFATAL_FAILURE(saveToAFullDisk(), "Could not save");
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgProgressNotSaved));
    answerMessage("Ok");
    // The second failure in a row is still reported as an error but opens no window, since the
    // player already knows.
    EXPECT_NONFATAL_FAILURE(saveToAFullDisk(), "Could not save");
    runFor(1);
    EXPECT_FALSE(windows().isOpened(eWindow::Message));

    // A save that works ends the spell of failures, so the next one counts as new and is told to
    // the player again.
    wallet().IncreaseStar(1);
    EXPECT_NONFATAL_FAILURE(saveToAFullDisk(), "Could not save");
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgProgressNotSaved));
    answerMessage("Ok");
    // What could not be saved goes with the next flush that can.
    killAndRestart();
    // Four stars were added in all, three of them on a full disk. The last of those was saved by
    // nothing but a later flush.
    EXPECT_EQ(wallet().Star(), 4);
}

TEST_F(StartUpTest, AShippedFileThatIsMissingEndsTheRunWithItsName) {
    for (const std::string name : {"Settings/DebugSettings", "Table/StringTable", "Table/DancerTable"}) {
        // The game is ended first, so that the missing file is in place before the next launch
        // reads it. A null text stands for a file that is not there.
        killGame();
        resources().overrideText(name, std::nullopt);
        launch();
        ASSERT_TRUE(runUntil([this] { return runtime().isQuitRequested(); })) << name;
        EXPECT_THAT(runtime().failure().value_or(""), HasSubstr(name));
        runtime().quit();
    }
}

TEST_F(StartUpTest, ARowThatNamesARowThatIsNotThereEndsTheRunWithBothNamed) {
    // The 99 in this row is its rewardItemId, and RewardItemTable has no such row. The failure has
    // to name both ends of the broken link.
    replaceTable("Coupon", {"1 HELLO 99 1"});
    launch();
    ASSERT_TRUE(runUntil([this] { return runtime().isQuitRequested(); }));
    EXPECT_THAT(runtime().failure().value_or(""),
                HasSubstr("CouponTable, row 1: rewardItemId names row 99 of RewardItemTable"));
    runtime().quit();
}

TEST_F(StartUpTest, TheFriendSignInSaysWhyItFailedAndLeavesTheWayOpen) {
    boot();
    testPlatform.device().isInternetReachable = false;
    press("Facebook");
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgNotConnectNetWork));
    answerMessage("Ok");

    testPlatform.device().isInternetReachable = true;
    press("Facebook");
    // The network is back, but the sign-in itself fails, so the reason given is a different one.
    // Start works all the same.
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::LoginFailed));
    answerMessage("Ok");
    press("Start");
    waitForScene(eScene::Intro);
}

/// A friends platform that signs anybody in.
class WelcomingPlatform : public SocialFaceBook {
public:
    // Answers from within the call, before login() returns, with success and an empty error text.
    void login(LoginCallback callback) override { callback(true, ""); }
};

TEST_F(StartUpTest, TheFirstFriendSignInPaysItsBonusBeforeTheRoadGoesOn) {
    const auto signIn = [this] {
        // The platform is set up anew in each run, because the restart brings a new social manager
        // state.
        GameSocialManager::Instance().createPlatform<WelcomingPlatform>();
        press("Facebook");
    };
    boot();
    // Worked out before the sign-in: the hearts at the start plus one bonus. The same sum must
    // hold after the second sign-in, so the bonus is kept over a restart and not paid twice.
    const int hearts = wallet().Heart() + tables().getCommonIntValue(eCommon::FaceBookLoginBonus);
    signIn();
    // The reward is waiting to be taken, and until then the login scene must not move on.
    runFor(3);
    EXPECT_TRUE(scenes().isCurrentScene(eScene::Login));
    takeReward();
    waitForScene(eScene::Intro);

    killAndRestart();
    signIn();
    waitForScene(eScene::Intro);
    EXPECT_EQ(wallet().Heart(), hearts);
}

/// A friends platform that the player signed in to on an earlier run.
class SignedInPlatform : public SocialFaceBook {
public:
    bool isLoggedIn() const override { return true; }
};

TEST_F(StartUpTest, APlayerWhoIsSignedInGoesStraightOnOnceNoMessageIsOpen) {
    launch();
    // The platform is exchanged as soon as loading is done, before the login scene has gone on by
    // itself.
    ASSERT_TRUE(runUntil(StartUp::isGameLoaded));
    GameSocialManager::Instance().createPlatform<SignedInPlatform>();
    postMsg<MsgOKMessageWindow>("Hello");
    runFor(5);
    EXPECT_TRUE(scenes().isCurrentScene(eScene::Login));
    EXPECT_FALSE(isShown("Start"));

    // No press on Start follows: closing the message is enough to set the player on the way.
    answerMessage("Ok");
    waitForScene(eScene::Intro);
}

TEST_F(StartUpTest, AnAnalyticsThatNeverAnswersHoldsUpTheStartOnlyAWhile) {
    testPlatform.outside().analyticsDependencies = Platform::DependencyStatus::UnavailableMissing;
    // The repair request is dropped and gets no answer at all, so only a time limit can end the
    // wait. Start is hidden after 5 seconds and can be pressed after 15, so the limit lies between
    // the two.
    testPlatform.outside().analyticsRepair.drop();
    launch();
    runFor(5);
    EXPECT_FALSE(isShown("Start"));
    runFor(10);
    press("Start");
    waitForScene(eScene::Intro);
}

TEST_F(StartUpTest, ASlowStoreDoesNotHoldUpTheStartAndMayStillOfferItsUpdate) {
    std::promise<void> mayAnswer;
    // The handler waits for the promise, which holds the answer back until boot() has returned.
    // The shared future lets the handler be copied, and the 20 seconds keep the server from
    // hanging if the promise is not kept.
    Testing::LoopbackServer store([answer = mayAnswer.get_future().share()](const auto&) {
        answer.wait_for(std::chrono::seconds(20));
        return Testing::LoopbackServer::Reply{R"(Current Version<a class="htlgb"><b class="htlgb">99.0</b></a>)" +
                                              std::string(100, ' ')};
    });
    GameSettings::instance().services.storeListingUrl = store.url();
    boot();
    mayAnswer.set_value();
    // The answer comes over a real socket, so frames are stepped until the window is there instead
    // of for a fixed game time.
    Testing::waitForNetwork([this] { stepFrames(); }, [] { return isWindowOpen(eWindow::Message); });
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgNewVersion));
    answerMessage("Yes");
    EXPECT_THAT(testPlatform.device().openedUrls, testing::ElementsAre(HasSubstr(GameConstants::APP_IDENTIFIER)));
}

} // namespace
} // namespace Glimmerstep
