/*
 * Tests the windows that speak to the player: questions, notices, toasts, rewards, shortages and
 * the next stage's window. A test posts a message or opens a window, answers it by button or key,
 * and reads the calls list to see which callbacks ran and in what order. Rewards are checked
 * twice, in the wallet or item data and on the window that shows them. NoItemsTest stands apart,
 * as it changes a table before the game starts.
 */
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/ui/UIMessages.h"
#include "tests/support/foundation/FoundationTest.h"
#include "tests/support/game/ShellTest.h"

#include <gmock/gmock.h>

namespace Glimmerstep {
namespace {

using testing::ElementsAre;
using Shortage = UINotEnoughMessageWindowCreateData::eType;

class MessageWindowsTest : public ShellTest {
protected:
    // The word is copied into the callback, which runs long after this call has returned.
    Action note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    /// Each as "icon_heart x3".
    std::vector<std::string> shownRewards() {
        waitForWindow(eWindow::AcquireItem);
        std::vector<std::string> rewards;
        for (const auto& item : object("Items").children())
            rewards.push_back(item->find("Icon")->get<Image>()->sprite()->name + " " +
                              item->find("Count")->get<Text>()->text());
        return rewards;
    }
    void openShortage(Shortage type) {
        windows().openNotEnoughMessageWindow(type);
        waitForWindow(eWindow::NotEnough);
    }

    std::vector<std::string> calls;
};

TEST_F(MessageWindowsTest, EachAnswerRunsItsOwnCallback) {
    for (const char* button : {"Yes", "No"}) {
        postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskSave), note("yes"), note("no"));
        awaitMessage();
        screenshot("yes-no");
        // A question offers no way out but its two answers.
        EXPECT_FALSE(isShown("Ok") || isShown("UIMessageWindow/Close"));
        answerMessage(button);
    }
    postMsg<MsgMessageWindow>("Plain", note("closed"));
    awaitMessage();
    screenshot("plain");
    answerMessage("Close");

    postMsg<MsgOKMessageWindow>("First", note("ok"), note("back"));
    // Posted while the first is still up, so it is dropped whole: neither of its callbacks may
    // run.
    postMsg<MsgOKMessageWindow>("Second", note("dropped"), note("dropped"));
    EXPECT_EQ(awaitMessage(), "First");
    // The Back key runs the second callback and not the one for Ok.
    pressKey(Key::Back);
    waitForWindowToClose(eWindow::Message);
    EXPECT_THAT(calls, ElementsAre("yes", "no", "closed", "back"));
}

TEST_F(MessageWindowsTest, AClosingWindowTakesNoSecondAnswerAndItsCallbackMayOpenTheNext) {
    // Lies beneath the question, and would be the one to suffer if a surplus click or close went
    // through.
    windows().openGoldWindow();
    postMsg<MsgYesNoMessageWindow>(
        "Buy?",
        [this] {
            calls.emplace_back("yes");
            // Posted from the callback of a window on its way out. Unlike a message sent while
            // another is up, this one must not be dropped.
            postMsg<MsgOKMessageWindow>("Bought");
        },
        note("no"));
    awaitMessage();
    // Both places are noted beforehand, as the first click already starts the closing.
    const Vec2 yes = screenPointOf(object("Yes"));
    const Vec2 no = screenPointOf(object("No"));
    for (const Vec2 point : {yes, yes, no})
        click(point);
    // A further request to close must not run the callback for No.
    windows().findOpened(eWindow::Message)->onClose();
    runFor(2);
    EXPECT_THAT(calls, ElementsAre("yes"));
    EXPECT_EQ(awaitMessage(), "Bought");
    EXPECT_TRUE(isWindowOpen(eWindow::Gold));
}

TEST_F(MessageWindowsTest, AToastClosesItselfEvenAfterBeingHidden) {
    postMsg<MsgToastMessageWindow>(StringHelper::get(eString::MsgNotSwap), 2.0f, note("gone"));
    runFor(1.9f);
    screenshot("toast");
    // 1.9 of the 2 seconds are over, so the toast must still be standing.
    EXPECT_FALSE(windows().findOpened(eWindow::Message)->isClosing());
    // Another window comes over the toast and goes again; the toast must still end by itself and
    // call back once.
    windows().openGoldWindow();
    press("UIGoldWindow/Close");
    waitForWindowToClose(eWindow::Message);
    EXPECT_THAT(calls, ElementsAre("gone"));
}

TEST_F(MessageWindowsTest, TimeRunsAgainOnlyWhenNoWindowHoldsIt) {
    windows().openOptionWindow();
    // Now two windows hold the time, this one and the pause window opened next.
    windows().setHoldsTime(*windows().findOpened(eWindow::Option), true);
    windows().openPauseWindow({}, note("resumed"));
    press("Resume");
    runFor(1);
    EXPECT_THAT(calls, ElementsAre("resumed"));
    // The pause window has let go, but the options still hold the time.
    EXPECT_EQ(frameTime().scale(), 0);

    press("UIOptionWindow/Close");
    waitForWindowToClose(eWindow::Option);
    EXPECT_EQ(frameTime().scale(), 1);
}

TEST_F(MessageWindowsTest, ARewardIsGrantedAtOnceAlsoWhenAnotherIsOnShow) {
    setGold(0);
    setHearts(1);
    postMsg<MsgAcquireItemMessageWindow>(tables().getRewardItemIdByType(eRewardItemType::Gold), 500, note("taken"));
    postMsg<MsgAcquireItemMessageWindow>(tables().getRewardItemIdByType(eRewardItemType::Heart), 3);
    // Neither window has been answered yet, and both rewards are already in the wallet: 500 gold,
    // and 1 + 3 hearts.
    EXPECT_EQ(wallet().Gold(), 500);
    EXPECT_EQ(wallet().Heart(), 4);
    // The second reward gets no line here, though it was granted.
    EXPECT_THAT(shownRewards(), ElementsAre("icon_goldcoin x5.00 A"));
    takeReward();
    EXPECT_THAT(calls, ElementsAre("taken"));
}

TEST_F(MessageWindowsTest, APackageShowsItsFiveItemsAsOne) {
    const int hammers = user().userItemData().GetItemCount(eItem::Hammer);
    const int package = table<RewardItemTable>().getIdByType(eRewardItemType::Package, ePackeageItemType::PackageSet);
    postMsg<MsgAcquireItemMessageWindow>(package, 1);
    using testing::StartsWith;
    // Gold and hearts keep their own lines, while the five items share a single one.
    EXPECT_THAT(shownRewards(),
                ElementsAre(StartsWith("icon_goldcoin"), StartsWith("icon_heart"), "Icon_totalitem x1"));
    screenshot("acquire");
    // The shared line is for show only; the hammer inside still reaches the player.
    EXPECT_EQ(user().userItemData().GetItemCount(eItem::Hammer), hammers + 1);
}

class NoItemsTest : public FoundationTest {
protected:
    // The start is put off so that the test can change tables first.
    NoItemsTest() : FoundationTest(Start::Later) {}
};

TEST_F(NoItemsTest, APackageIsGrantedWhenTheGameHasNoItemsAtAll) {
    // Must come before startGame(), so that the game starts without any items.
    replaceTable("Item", {});
    startGame();
    const int package = table<RewardItemTable>().getIdByType(eRewardItemType::Package, ePackeageItemType::PackageSet);
    // Read before the message is built, since building it already pays.
    const BigInt gold = user().userUserData().Gold();
    // The message is never posted: its constructor does the granting, so creating one is not free
    // of effects.
    const MsgAcquireItemMessageWindow acquire(package, 1, {});
    EXPECT_GT(user().userUserData().Gold(), gold);
    takeErrors(); // This game has no screen to open the window on.
}

TEST_F(MessageWindowsTest, AShortagePaysForAnAdvertOnlyWhenItIsWatchedToTheEnd) {
    setGold(0);
    openShortage(Shortage::Gold);
    screenshot("short-gold");
    press("AdsGold");
    // Leaving the advert early pays nothing, and the shortage window stays, so the button can be
    // pressed again.
    press("RewardedCard/Close");
    answerMessage("Ok");
    EXPECT_EQ(wallet().Gold(), 0);
    press("AdsGold");
    watchAdvert();
    takeReward();
    EXPECT_FALSE(isWindowOpen(eWindow::NotEnough));
    // The purse was empty, so the whole balance is the reward. The amount comes from the table and
    // may be changed there.
    EXPECT_EQ(wallet().Gold(), tableRow<AdsSystemRow>(eAdsSystem::NotEnoughWindowGold)->itemCount);

    setHearts(0);
    openShortage(Shortage::Heart);
    screenshot("short-heart");
    press("AdsHeart");
    watchAdvert();
    takeReward();
    EXPECT_EQ(wallet().Heart(), tableRow<AdsSystemRow>(eAdsSystem::NotEnoughWindowHeart)->itemCount);
}

TEST_F(MessageWindowsTest, TheStarPackIsSoldOnce) {
    openShortage(Shortage::Star);
    screenshot("short-star");
    press("BuyStar");
    // Two consents are needed: one to the game's own question, one on the store card.
    answerMessage("Yes");
    press("StoreCard/Accept");
    takeReward();
    EXPECT_EQ(wallet().Star(), tableRow<InAppRow>(InAppRow::kStarPack)->ItemCount);

    openShortage(Shortage::Star);
    // Once sold, the pack is neither offered in the window nor opened by its message.
    EXPECT_FALSE(isShown("BuyStar"));
    postMsg<MsgOpenPurchaseStarMessageWindow>();
    EXPECT_FALSE(isWindowOpen(eWindow::Message));
}

TEST_F(MessageWindowsTest, GoLeadsToWhereMoreCanBeHad) {
    // Closes the window it was led to, so that the next shortage can be opened.
    const auto expectGoOpens = [this](Shortage type, const char* window) {
        openShortage(type);
        press("Go");
        waitForWindow(window);
        windows().closeLastWindow();
    };
    // The order matters: Go for stars moves the game to the world map, and from there a gold
    // shortage leads to another window than before.
    expectGoOpens(Shortage::Gold, eWindow::LobbyShop);
    openShortage(Shortage::Star);
    press("Go");
    waitForScene(eScene::WorldMap);
    expectGoOpens(Shortage::Gold, eWindow::Gold);
    expectGoOpens(Shortage::Heart, eWindow::Heart);
}

TEST_F(MessageWindowsTest, TheNextStagesWindowWaitsForThePresentOneAndOpensOnlyInAStage) {
    // Outside a stage the message leads to nothing, even after a second.
    postMsg<MsgOpenNextStageWindow>(1);
    runFor(1);
    EXPECT_FALSE(isWindowOpen(eWindow::Stage));

    goToStage(1);
    windows().openStageWindow({1, 3, 900, eStageResult::Clear});
    // Sent while a stage window is open, so it has to wait for that one to close.
    postMsg<MsgOpenNextStageWindow>(1);
    runFor(1);
    press("UIStageWindow/Close");
    waitForWindowToClose(eWindow::Stage);
    // The same kind of window must appear again, this time from the waiting message.
    waitForWindow(eWindow::Stage, 1);
}

} // namespace
} // namespace Glimmerstep
