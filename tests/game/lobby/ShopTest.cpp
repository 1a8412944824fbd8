/*
 * Drives the lobby shop through its buttons and checks the wallet, the rows and the messages that
 * follow. A test sets gold, stars or hearts first, opens the shop on a tab, then reaches a row by
 * a path such as "DecoList/Row2", so the rows must keep their names. Limits and prices are checked
 * by their effect on the wallet, with quick repeated clicks where a second purchase must not slip
 * in. The visit of a new player reuses the same helpers, with the tutorial leading the clicks.
 */
#include "engine/draw/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/foundation/Names.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/shop/UIShopButtons.h"
#include "game/ui/shop/UIShopScrollItem.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "tests/support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Glimmerstep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShopTest : public GameTest {
public:
    explicit ShopTest(Player player = Player::Returning) : GameTest(player) {}
    // Goes through the lobby, whatever scene came before, and returns only when the shop window is
    // there to be pressed.
    void openShop(eShopTab tab) {
        goToLobby();
        windows().openLobbyShopWindow(tab);
        waitForWindow(eWindow::LobbyShop);
    }

    /// Scrolls to a row such as "DecoList/Row2" and presses its button.
    void buy(const std::string& row) {
        // A list can be longer than its view, so the row is brought to the middle before its
        // button is pressed.
        object(row).getInParents<ScrollRect>()->centreOn(object(row));
        press(row + "/Buy");
    }

    // Reads the message before answering it, and answers so that the next row can be tried. The
    // answer has to be a button that this message has.
    std::string refusalOf(const std::string& row, std::string_view answer = "Ok") {
        buy(row);
        std::string message = awaitMessage();
        answerMessage(answer);
        return message;
    }

    // Judges by the picture on the button, which is what the player sees, and not by the price or
    // the wallet.
    bool looksAffordable(const std::string& row) {
        return object(row + "/Buy/Face").get<Image>()->sprite() == requireSprite(eSprite::BtnShopBuy);
    }

    // Gives the row names in the order of the children. The list is looked up from the window, so
    // a list behind another tab can be asked for too, and one not built yet gives an empty result.
    std::vector<std::string> rowsOf(std::string_view list) {
        std::vector<std::string> names;
        for (const auto& row : object("UILobbyShopWindow").find(list)->get<ScrollRect>()->content().children())
            names.push_back(row->name());
        return names;
    }

    /// Clicks as fast as the input allows.
    void hammer(std::string_view button) {
        // The point is taken once, so that the later clicks land on the same spot even when the
        // first has changed or removed the button.
        const Vec2 point = screenPointOf(object(button));
        for (int i = 0; i < 5; ++i)
            click(point);
    }
};

/// A row of no list, to build with any button.
struct BareShopRow : UIShopScrollItem {
    void offer(eResource button) {
        buildRow();
        createButton(button, UIShopGoldBuyButtonCreateData(BigInt(5)));
        setActivateButton(true);
    }
    void soldOut(eResource button) {
        buildRow();
        createDoneButton(button);
    }
};

// A row has to outlive a button resource that has no template, both when it is on offer and when
// it is sold out.
TEST_F(ShopTest, ARowWhoseButtonHasNoTemplateIsShownWithoutOne) {
    goToLobby();
    Object& canvas = GameUIManager::Instance().getCanvas()->object();
    canvas.addChild("Offer").add<BareShopRow>().offer(eResource::SEPurchase);
    canvas.addChild("SoldOut").add<BareShopRow>().soldOut(eResource::SEPurchase);
    EXPECT_TRUE(hasLogged(" is not found"));
    takeErrors();
    // The rows run for a while without their button, so that their updates are tried as well.
    runFor(0.5f);
    EXPECT_FALSE(object("Offer").find("Buy"));
    // The same call with a real button resource does make "Buy", which shows that the check above
    // looks under the right name.
    canvas.addChild("Real").add<BareShopRow>().offer(eResource::ShopDecoBuyBtn);
    EXPECT_TRUE(object("Real/Buy").isActive());
}

TEST_F(ShopTest, AListIsBuiltOnceWhenFirstShownAndBeginsWithTheShownClub) {
    // Club 3 is owned and was the last one visited, so its row moves to the front while the others
    // keep their order: 3, 1, 2, 4, 5, 6.
    user().userClubData().Buy(3);
    user().userVolatileData().latestClubId = 3;
    openShop(eShopTab::GoldBox);
    EXPECT_THAT(rowsOf("GoldBoxList"), ElementsAre("Row3", "Row1", "Row2", "Row4", "Row5", "Row6"));
    EXPECT_TRUE(rowsOf("DancerList").empty());

    // The dancers are shown twice. Building the list at each visit would leave 48 rows in place of
    // 24.
    for (const char* tab : {"DancerTab", "GoldTab", "DancerTab"})
        press(tab);
    EXPECT_EQ(rowsOf("DancerList").size(), 24u);
    EXPECT_EQ(rowsOf("DancerList").front(), "Row9");
    EXPECT_FALSE(isShown("GoldList"));
}

// The dancer costs 5 stars: 4 lead to the window for too few, and 5 leave exactly 0. Stage 3 is
// cleared first because she is not on sale before that.
TEST_F(ShopTest, ADancerIsHiredOnceForExactlyHerStarsAndStartsToWork) {
    clearStages(3);
    setStars(4);
    openShop(eShopTab::Dancer);
    EXPECT_FALSE(isShown("DancerTab/Mark"));
    buy("DancerList/Row2");
    waitForWindow(eWindow::NotEnough);
    press("UINotEnoughMessageWindow/Close");
    waitForWindowToClose(eWindow::NotEnough);

    setStars(5);
    // The mark on the tab has to follow the stars at once, while the button is looked at after its
    // tab has been left and shown again.
    EXPECT_TRUE(isShown("DancerTab/Mark"));
    press("GoldTab");
    press("DancerTab");
    EXPECT_TRUE(looksAffordable("DancerList/Row2"));
    screenshot("shop_dancers");
    hammer("DancerList/Row2/Buy");
    EXPECT_TRUE(user().userDancerData().IsBuy(2));
    EXPECT_EQ(wallet().Star(), 0);
    EXPECT_TRUE(GameSchedulerManager::Instance().GetScheduleWork(eScheduler::Dancer, 2));
    EXPECT_EQ(textOf("DancerList/Row2/Buy"), "Hired");
    EXPECT_FALSE(isShown("DancerTab/Mark"));
}

// The 100 gold is less than the prices met here, such as 150 for the first decoration and 300 for
// the first box, while 99 stars are plenty, so a dancer can be refused only for her condition.
TEST_F(ShopTest, WhatIsNotOnSaleSaysWhyAndCostsNothing) {
    setGold(100);
    setStars(99);
    openShop(eShopTab::Dancer);
    EXPECT_THAT(refusalOf("DancerList/Row2", "No"), HasSubstr("Clear stage 3"));
    EXPECT_EQ(refusalOf("DancerList/Row5"), "Requires Club Lagoon");
    press("DecoTab");
    EXPECT_EQ(refusalOf("DecoList/Row1"), "You need more Gold!");
    // A missing condition is named before the missing gold, although both apply to this row.
    EXPECT_EQ(refusalOf("DecoList/Row2"), "Requires Mirror Ball");
    EXPECT_EQ(refusalOf("DecoList/Row5"), "Requires Club Lagoon");
    press("GoldBoxTab");
    EXPECT_EQ(refusalOf("GoldBoxList/Row1"), "You need more Gold!");
    EXPECT_EQ(refusalOf("GoldBoxList/Row2"), "Requires Club Lagoon");
    press("HeartTab");
    EXPECT_EQ(refusalOf("HeartList/Row2"), "You need more Gold!");
    // With the hearts full, the row that is paid by an advert is refused too.
    setHearts(UserUserData::MaxHeart());
    EXPECT_EQ(refusalOf("HeartList/Row1"), "You can't buy any more of this.");
    EXPECT_EQ(wallet().Gold(), 100);
    EXPECT_EQ(wallet().Star(), 99);
}

TEST_F(ShopTest, ADecorationPutsTheNextOnSale) {
    // This is 150 for the first decoration and 900 for the second. Five quick clicks on the first
    // must leave the 900 whole.
    setGold(150 + 900);
    openShop(eShopTab::Deco);
    EXPECT_FALSE(looksAffordable("DecoList/Row2"));
    hammer("DecoList/Row1/Buy");
    EXPECT_EQ(wallet().Gold(), 900);
    EXPECT_TRUE(looksAffordable("DecoList/Row2"));
    EXPECT_TRUE(isShown("DecoTab/Mark"));
    screenshot("shop_decos");

    buy("DecoList/Row2");
    // The effects of owned decorations add up: 2 from the first and 4 from the second.
    EXPECT_EQ(user().userDecoData().getBuffValue(1), 2 + 4);
    EXPECT_FALSE(isShown("DecoTab/Mark"));
}

// Leaving level 1 costs 300, which takes 1000 down to 700.
TEST_F(ShopTest, ABoxCostsThePriceOfTheLevelItLeavesAndStopsAtTheTop) {
    setGold(1000);
    openShop(eShopTab::GoldBox);
    buy("GoldBoxList/Row1");
    EXPECT_EQ(wallet().Gold(), 700);
    EXPECT_EQ(user().userClubData().GetGoldBoxLevel(1), 2);
    screenshot("shop_boxes");

    setGold(1'000'000'000);
    // Eight purchases lead from level 2 to level 10, the top, where further clicks must cost
    // nothing.
    for (int level = 2; level < 10; ++level)
        buy("GoldBoxList/Row1");
    const BigInt left = wallet().Gold();
    hammer("GoldBoxList/Row1/Buy");
    EXPECT_EQ(wallet().Gold(), left);
    EXPECT_EQ(textOf("GoldBoxList/Row1/Buy"), "MAX");
    EXPECT_FALSE(isShown("GoldBoxTab/Mark"));
}

TEST_F(ShopTest, GoldComesOnceForAnAdvertOrAPurchaseEvenIfTheShopHasClosed) {
    setGold(0);
    openShop(eShopTab::Gold);
    screenshot("shop_gold");
    // Five clicks may lead to one advert and one reward of 2000.
    hammer("GoldList/Row1/Buy");
    watchAdvert();
    takeReward();
    EXPECT_EQ(wallet().Gold(), 2000);

    EXPECT_EQ(textOf("GoldList/Row2/Buy"), "$0.99");
    // Holding the delivery back keeps the purchase open while another row is tried and the shop is
    // closed.
    testPlatform.outside().delivery.stall();
    buy("GoldList/Row2");
    press("StoreCard/Accept");
    // No store card is accepted for this row. The final 52,000 is the 2000 from the advert and
    // 50,000 from the one accepted purchase.
    buy("GoldList/Row3");
    press("UILobbyShopWindow/Close");
    waitForWindowToClose(eWindow::LobbyShop);
    testPlatform.outside().delivery.resume();
    takeReward();
    EXPECT_EQ(wallet().Gold(), 52'000);
}

TEST_F(ShopTest, HeartsAreBoughtOnceForGoldOrForAnAdvert) {
    setGold(3000);
    setHearts(5);
    openShop(eShopTab::Heart);
    screenshot("shop_hearts");
    // One purchase costs 1500, so of 3000 exactly enough for a second one is left. With the advert
    // that makes three purchases, which take the hearts from 5 to 8.
    hammer("HeartList/Row2/Buy");
    takeReward();
    EXPECT_EQ(wallet().Gold(), 1500);
    EXPECT_TRUE(looksAffordable("HeartList/Row2"));

    buy("HeartList/Row2");
    takeReward();
    EXPECT_FALSE(looksAffordable("HeartList/Row2"));
    buy("HeartList/Row1");
    watchAdvert();
    takeReward();
    EXPECT_EQ(wallet().Heart(), 8);
}

// The heart window uses the same row paths as the shop's tab, so the helper for buying works here
// without the shop.
TEST_F(ShopTest, InAStageTooLittleGoldForHeartsLeadsToTheGoldWindow) {
    setGold(0);
    goToStage(1);
    runFor(5);
    windows().openHeartWindow();
    waitForWindow(eWindow::Heart);
    EXPECT_EQ(textOf("UIHeartWindow/Wallet"), std::to_string(wallet().Heart()));
    screenshot("window_hearts");
    buy("HeartList/Row2");
    press("UINotEnoughMessageWindow/Go");
    waitForWindow(eWindow::Gold);
    screenshot("window_gold");
}

class FirstShopVisitTest : public ShopTest {
public:
    FirstShopVisitTest() : ShopTest(Player::New) {}
};

TEST_F(FirstShopVisitTest, TheTutorialLeadsToADecorationThatTheStartingGoldCovers) {
    // Takes the price of the upgrade that the skipped lesson would have had the player pay, so
    // that only the gold a real newcomer has left can cover the decoration.
    wallet().DecreaseGold(user().userDancerData().GetLevelUpPrice(1));
    for (const eTutorial step : {eTutorial::UpgradeDancer, eTutorial::OpenShop})
        user().userTutorialData().SetTutorialClear(static_cast<int>(step));
    openShop(eShopTab::Dancer);
    for (const char* target : {"DecoTab", "DecoList/Row1/Buy"}) {
        runFor(2);
        // Stops here if the lesson has ended early, since the clicks would then prove nothing
        // about it.
        ASSERT_TRUE(TutorialManager::Instance().isRunning()) << target;
        screenshot("tutorial_" + object(target).name());
        click(screenPointOf(object(target)));
    }
    runFor(1);
    EXPECT_TRUE(user().userDecoData().IsBuy(1));
    EXPECT_FALSE(TutorialManager::Instance().isRunning());
    press("UILobbyShopWindow/Close");
}

} // namespace
} // namespace Glimmerstep
