/*
 * Tests the options window: sound switches, links, quitting, coupons and cloud saves. Each test
 * goes to a scene, opens the options there and answers the messages that follow. Restarts in the
 * middle of a test show what was really stored. The outside services and the device can be told to
 * fail, which brings out the messages for a transfer gone wrong.
 */
#include "engine/ui/InputField.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/settings/GameSettings.h"
#include "tests/support/game/PlayTest.h"

#include <gmock/gmock.h>

namespace Glimmerstep {
namespace {

class OptionsTest : public PlayTest {
protected:
    void openOptions() {
        press("Options");
        waitForWindow(eWindow::Option);
    }

    // Checks the words before answering, since the answer takes the message away.
    void expectMessage(eString text, std::string_view answer = "Ok") {
        EXPECT_EQ(awaitMessage(), StringHelper::get(text));
        answerMessage(answer);
    }

    // Leaves the coupon window open, so a caller has to close it before entering the next code.
    void enterCoupon(std::string code) {
        press("UIOptionWindow/Coupon");
        press("Code");
        type(std::move(code));
        press("UICouponWindow/Ok");
    }
};

TEST_F(OptionsTest, MusicAndSoundAreSwitchedSeparatelyAndStaySo) {
    goToLobby();
    openOptions();
    // One press turns the music off, two bring the sound back on. After the restart the two must
    // differ.
    press("Music");
    press("Sound");
    press("Sound");
    screenshot("options");
    killAndRestart();
    EXPECT_FALSE(wallet().isOnBgm());
    EXPECT_TRUE(wallet().isOnSE());
}

TEST_F(OptionsTest, TheLinksOpenTheirPagesAndQuittingAsksFirst) {
    goToLobby();
    openOptions();
    press("Social");
    press("Privacy");
    EXPECT_THAT(testPlatform.device().openedUrls,
                testing::ElementsAre(GameConstants::FACEBOOK_LIKE_URL(), GameSettings::instance().app.privacyUrl));
    press("Quit");
    // Refusing must leave the game running, which the next line checks.
    expectMessage(eString::MsgAskQuit, "No");
    EXPECT_FALSE(runtime().isQuitRequested());
    press("Quit");
    press("UIMessageWindow/Yes");
    // Quitting may take a moment after the answer, so it gets up to two seconds.
    EXPECT_TRUE(runUntil([this] { return runtime().isQuitRequested(); }, 2));
}

TEST_F(OptionsTest, ACouponPaysOnceInAnyCaseAndAnyOtherCodeIsRefused) {
    setGold(0);
    goToWorldMap();
    openOptions();
    enterCoupon("Glimmer");
    takeReward();
    screenshot("coupon");
    // The used coupon has to be remembered across a restart, not just by the running game.
    killAndRestart();
    goToWorldMap();
    openOptions();
    // Another case counts as the same code, but a trailing space is not trimmed and makes a
    // different one.
    for (const auto& [code, refusal] : {std::pair("GLIMMER", eString::MsgUsedCoupon),
                                        {"GLIMMER ", eString::MsgInvaildCoupon},
                                        {"", eString::MsgInvaildCoupon}}) {
        enterCoupon(code);
        expectMessage(refusal);
        press("UICouponWindow/Close");
    }
    // One payment only, after four tries.
    EXPECT_EQ(wallet().Gold(), 5000);
}

TEST_F(OptionsTest, ATurkishDottedCapitalIIsReadAsIAndAPaidCodeLeavesTheField) {
    setGold(0);
    goToLobby();
    openOptions();
    enterCoupon("GLİMMER");
    takeReward();
    EXPECT_EQ(wallet().Gold(), 5000);
    EXPECT_EQ(object("UICouponWindow/Code").get<InputField>()->text(), "");
    press("UICouponWindow/Close");
    for (const char* code : {"glımmer", "GLİMMER", "GLI\u0307MMER", "glimmer"}) {
        enterCoupon(code);
        expectMessage(eString::MsgUsedCoupon);
        press("UICouponWindow/Close");
    }
    // The coupon is kept under its plain spelling. This lookup does not convert what it is given,
    // so the dotted form is not found.
    EXPECT_TRUE(user().userCouponData().isUseCoupon("GLIMMER"));
    EXPECT_FALSE(user().userCouponData().isUseCoupon("GLİMMER"));
}

TEST_F(OptionsTest, AStageStandsStillUnderTheOptionsAndAllThatTheyOpen) {
    startStage(stageWith(9, kOutOfReach));
    playMove();
    openOptions();
    // Taken right after a move. The board must look the same after everything done under the
    // options, and goes on only when they close.
    const BoardText frozen = board();
    press("Cloud/Save");
    press("Cloud/Load");
    expectMessage(eString::MsgNotLoad);
    enterCoupon("welcome");
    takeReward();
    press("UICouponWindow/Close");
    runFor(2);
    EXPECT_EQ(board(), frozen);

    press("UIOptionWindow/Close");
    awaitBoard();
    // The count on the stage must agree with the player's data, also after a reward taken while
    // the stage stood still.
    EXPECT_EQ(textOf("Hammer/Stock"), std::to_string(user().userItemData().GetItemCount(eItem::Hammer)));
}

TEST_F(OptionsTest, WhatIsSavedToTheCloudComesBackWhenLoaded) {
    goToWorldMap();
    openOptions();
    // Nothing has been saved yet, so there is a notice and no question.
    press("Cloud/Load");
    expectMessage(eString::MsgNoSaveData);
    const std::string neverSaved = textOf("SavedTime");
    EXPECT_EQ(neverSaved, StringHelper::get(eString::MsgNoSaveData));
    press("Cloud/Save");
    expectMessage(eString::MsgAskSave, "Yes");
    expectMessage(eString::MsgSaveSuccess);
    EXPECT_NE(textOf("SavedTime"), neverSaved);

    // These clears are newer than the save, so loading must take them back: stage 2 is open again
    // and stage 3 locked.
    clearStages(6);
    press("Cloud/Load");
    answerMessage("Yes");
    expectMessage(eString::MsgLoadSuccess);
    EXPECT_TRUE(scenes().isCurrentScene(eScene::WorldMap));
    EXPECT_TRUE(canPress(object("Stage2")));
    EXPECT_FALSE(canPress(object("Stage3")));
}

TEST_F(OptionsTest, ACloudTransferThatFailsSaysWhy) {
    goToLobby();
    openOptions();
    const auto expectSavingToEndIn = [this](eString message) {
        press("Cloud/Save");
        answerMessage("Yes");
        expectMessage(message);
    };
    // This save must succeed first. Without one, loading below would report that there is nothing
    // to load, not that it failed.
    expectSavingToEndIn(eString::MsgSaveSuccess);
    testPlatform.outside().slotCommit.fail();
    expectSavingToEndIn(eString::MsgSaveFailed);

    // The save exists, but reading it fails, and only after the player has agreed to load.
    testPlatform.outside().slotRead.fail();
    press("Cloud/Load");
    answerMessage("Yes");
    expectMessage(eString::MsgLoadFailed);

    testPlatform.device().isInternetReachable = false;
    // Offline, the question still comes first; the missing connection is reported after the Yes.
    expectSavingToEndIn(eString::MsgNotConnectNetWork);
}

} // namespace
} // namespace Glimmerstep
