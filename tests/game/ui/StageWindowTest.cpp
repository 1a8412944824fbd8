/*
 * Plays the stage window the way a player would, pressing objects by name in a running game, then
 * reads the wallet, the texts and the board to see what the presses did. The fixture gives the
 * tests 1000 gold and their own stage, and buyBoosts() is the shared step that leaves 610 of it.
 * Many tests check that a boost is charged when it is switched on and refunded if the stage is not
 * entered. The parameterised suite at the end boots the game itself, because it has to change a
 * table first.
 */
#include "engine/draw/Image.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/field/stage/StageSerialize.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/ExtentionHelper.h"
#include "game/foundation/Names.h"
#include "game/ui/stage/UIStageWinodwBoost.h"
#include "tests/support/game/PlayTest.h"

#include <fmt/format.h>

#include <set>

namespace Glimmerstep {
namespace {

class StageWindowTest : public PlayTest {
protected:
    static constexpr int kGold = 1000;
    /// Of the first and the third boost of the stage.
    static constexpr int kPrice = 110 + 280;

    // GoogleTest builds a new fixture for each test, so gold that one test spends is not missing
    // in the next.
    StageWindowTest() {
        setGold(kGold);
        replaceStage(stageWith(9, kOutOfReach));
    }

    // Needs the stage window open and exactly kGold in the wallet. A failed ASSERT here ends just
    // this helper, not the test that called it.
    void buyBoosts() {
        press("Boost1");
        press("Boost3");
        ASSERT_EQ(wallet().Gold(), kGold - kPrice);
    }

    // Takes the wording from the string table, so a changed text or another language does not
    // break the expectations.
    static std::string titleOf(int stageId) { return StringHelper::get(eString::StageLevelCount, stageId); }
};

TEST_F(StageWindowTest, TheTargetIsTheNextStarAndWithAllThreeTheBestScore) {
    const std::vector<int> thresholds = StageSerialize::deserializeTargetScore("Stage2_Score")->fieldScores;
    progress().SetScore(kStage, 98765);
    // thresholds[n] is the score for star n + 1: without stars the target is thresholds[0], with
    // two it is thresholds[2]. With three stars no threshold is left and the best score set above
    // is shown. The first entry spells out the pair type, which the braced ones take over.
    for (const auto& [stars, target] : {std::pair(0, thresholds[0]), {2, thresholds[2]}, {3, 98765}}) {
        clearStages(kStage, stars);
        openStageWindow();
        EXPECT_EQ(textOf("UIStageWindow/Target"), StringHelper::get(eString::TargetScore, target));
    }
}

TEST_F(StageWindowTest, TheGaugeCountsTheStagesFromTheLastDancerToTheNextAndShowsThatDancer) {
    const int last = table<StageTable>().maxStage();
    // Looks the picture name up by dancer id, so the cases below name dancers and not textures.
    const auto faceOf = [](int dancerId) { return tableRow<DancerRow>(dancerId)->ShopTexName; };
    // The dancers wait behind stages 3 and 6; once stage 3 is cleared the gauge leads to the one of stage 6.
    for (const auto& [latest, progress, span, face] : {std::tuple(2, 1, 3, faceOf(2)),
                                                       {4, 0, 3, faceOf(3)},
                                                       {5, 1, 3, faceOf(3)},
                                                       {6, 2, 3, faceOf(3)},
                                                       {last, 0, 0, std::string()}}) {
        SCOPED_TRACE(latest);
        // Clearing latest - 1 stages leaves the latest one open. In the last case that stage is
        // cleared too, so nothing remains to be reached.
        clearStages(latest == last ? last : latest - 1);
        user().userVolatileData().playLastestStageId = latest;
        openStageWindow(latest);
        EXPECT_EQ(textOf("NextDancer/Words"), StringHelper::get(eString::StageWindowMission, progress, span));
        const Image& dancer = *object("NextDancer").find("Dancer")->get<Image>();
        // A hidden picture counts as an empty name, which is how the last case asks for no dancer
        // at all. The hierarchy is checked, so a hidden parent counts as well.
        EXPECT_EQ(dancer.object().isActiveInHierarchy() ? dancer.sprite()->name : std::string(), face);
        screenshot(fmt::format("gauge-at-{}", latest));
        // The next round opens the window afresh, so this one has to be gone before the cleared
        // stages change.
        press("UIStageWindow/Close");
        waitForWindowToClose(eWindow::Stage);
    }
}

TEST_F(StageWindowTest, EveryWindowThatShowsTheWalletLaysItExactlyOverTheTopBars) {
    openStageWindow();
    // Both places are measured now and kept as values, because the later checks run where these
    // bars cannot be looked up.
    const Rect gold = screenRectOf(object("Top/Gold"));
    const Rect hearts = screenRectOf(object("Top/Hearts"));
    const auto expectOver = [this](const char* path, const Rect& place) {
        SCOPED_TRACE(path);
        const Rect shown = screenRectOf(object(path));
        // Adds up how far the two opposite corners are off, so a wallet of the right position but
        // the wrong size fails too.
        EXPECT_LT(glm::distance(shown.min, place.min) + glm::distance(shown.max, place.max), 0.01f);
    };
    expectOver("UIStageWindow/Gold", gold);
    expectOver("UIStageWindow/Heart", hearts);

    // The play scene has no bar: there they stand where it would be.
    loseStage();
    expectOver("UIStageWindow/Gold", gold);
    expectOver("UIStageWindow/Heart", hearts);
    press("ItemShop");
    waitForWindow(eWindow::Item);
    expectOver("UIItemShopWindow/Wallet", gold);
    screenshot("wallet-over-item-shop");
    // Both windows open on top of those already shown, and each is closed again before the next is
    // opened.
    for (const auto& [window, place] : {std::pair(eWindow::Gold, gold), {eWindow::Heart, hearts}}) {
        window == eWindow::Gold ? windows().openGoldWindow() : windows().openHeartWindow();
        waitForWindow(window);
        expectOver(window == eWindow::Gold ? "UIGoldWindow/Wallet" : "UIHeartWindow/Wallet", place);
        screenshot(fmt::format("wallet-over-{}", FileHelper::getFileName(window)));
        pressKey(Key::Back);
        waitForWindowToClose(window);
    }
}

TEST_F(StageWindowTest, BoostsArePaidOnceAndLieOnTheBoardWhateverIsPressedAfterStart) {
    openStageWindow();
    buyBoosts();
    screenshot("stage-window");
    // The points are taken while the window is still whole, so the clicks after Start need no
    // lookup of objects that may be closing.
    const std::array buttons{screenPointOf(object("BeforePlay/Start")), screenPointOf(object("Boost1")),
                             screenPointOf(object("Boost2")), screenPointOf(object("UIStageWindow/Close"))};
    press("BeforePlay/Start");
    // Clicks Start again, a paid boost, an unpaid boost and Close, then the back key follows. Any
    // of these could start twice, refund, charge or leave if the window still listened.
    for (const Vec2 button : buttons)
        click(button);
    pressKey(Key::Back);
    waitForScene(eScene::Play);
    // A multiset ignores where the boosts lie but counts duplicates, so a boost laid twice would
    // fail.
    std::multiset<eBlockMakeType> boosts;
    for (const Block* cell : field().getSpecialCells())
        boosts.insert(cell->getBlockData()->makeType());
    EXPECT_EQ(boosts, (std::multiset{eBlockMakeType::Making1, eBlockMakeType::Making3}));
    // Still 610: the boosts were neither charged again nor refunded by the presses, and entering
    // the stage took no heart.
    EXPECT_EQ(wallet().Gold(), kGold - kPrice);
    EXPECT_EQ(wallet().Heart(), kHearts);
}

TEST_F(StageWindowTest, ABoostIsRefundedWhenSwitchedOffAndStaysOffWithoutTheGold) {
    // 300 pays for the third boost at 280 and leaves 20, too little for the first at 110, so the
    // second press brings up the message.
    setGold(300);
    openStageWindow();
    press("Boost3");
    press("Boost1");
    press("UINotEnoughMessageWindow/Close");
    waitForWindowToClose(eWindow::NotEnough);
    EXPECT_TRUE(isShown("Boost3/Equipped"));
    EXPECT_FALSE(isShown("Boost1/Equipped"));
    // Pressing a boost that is on switches it off and returns its price: 20 + 280 = 300.
    press("Boost3");
    EXPECT_EQ(wallet().Gold(), 300);
}

TEST_F(StageWindowTest, BoostsAreRefundedOnceHoweverTheWindowIsLeft) {
    // Each way starts with both boosts paid and the stage window open. Some end the game under
    // another window or while it is paused, where the stage window gets no press that would close
    // it.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"its button", [this] { press("UIStageWindow/Close"); }},
        {"the back key", [this] { pressKey(Key::Back); }},
        {"quitting", [this] { quitAndRestart(); }},
        {"quitting under the item shop",
         [this] {
             press("ItemShop");
             waitForWindow(eWindow::Item);
             quitAndRestart();
         }},
        {"the gold box",
         [this] {
             press("GoldBoxFull");
             waitForScene(eScene::Lobby);
         }},
        {"quitting in the background",
         [this] {
             runtime().setPaused(true);
             quitAndRestart();
         }},
        {"being ended in the background, under the item shop",
         [this] {
             press("ItemShop");
             waitForWindow(eWindow::Item);
             runtime().setPaused(true);
             killAndRestart();
         }},
        {"being killed", [this] { killAndRestart(); }},
    };
    // Adds the whole current maximum for id 1, so that the way through GoldBoxFull finds its
    // button.
    user().userClubData().IncreaseGold(1, user().userClubData().GetCurrentMaxGold(1));
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // Gold is set anew in each round, so a wrong refund in one way does not spoil the result
        // of the next.
        setGold(kGold);
        openStageWindow();
        buyBoosts();
        leave();
        // The extra second lets a late or repeated refund show up: one refund gives 610 + 390 =
        // 1000, two would give 1390.
        runFor(1);
        EXPECT_EQ(wallet().Gold(), kGold);
    }
}

TEST_F(StageWindowTest, BoostsStayOnAndPaidAcrossATripToTheBackground) {
    openStageWindow();
    buyBoosts();
    stayAway(std::chrono::seconds(1));
    // On return the advert card has to be closed first, then Resume pressed, before the stage
    // window can be used again.
    press("InterstitialCard/Close");
    press("Resume");
    // A trip that ends in a return must leave the boosts paid, although a game that ends in the
    // background gives the gold back.
    EXPECT_EQ(wallet().Gold(), kGold - kPrice);
    press("BeforePlay/Start");
    waitForScene(eScene::Play);
    EXPECT_EQ(field().getSpecialCells().size(), 2u);
    EXPECT_EQ(wallet().Gold(), kGold - kPrice);
}

TEST_F(StageWindowTest, TheBoostShopSwitchesItsBoostOnForItsPriceAndOnlyWithTheGold) {
    openStageWindow();
    // The shop is handed this very button, so the stage window has to stay open beneath it for as
    // long as the shop is in use.
    auto& boost = *object("Boost1").get<UIStageWindowBoostButton>();
    const auto openShop = [this, &boost](int gold) {
        setGold(gold);
        UIBoostShopWinodwCreateData data;
        // Picture and name are merely valid values; no expectation here reads them.
        data.fileName = eSpriteBoostName::Names.front();
        data.blocknameId = static_cast<int>(eString::Ok);
        data.boostItem = boost.boostItem();
        data.boostButton = boost;
        windows().openBoostShopWindow(data);
        waitForWindow(eWindow::BoostShop);
    };
    const int price = 110;
    // With 109 gold the purchase is one short and Buy cannot be pressed; with exactly 110 it can,
    // and the wallet ends at 0.
    openShop(price - 1);
    EXPECT_FALSE(canPress(object("UIBoostShopWindow/Buy")));
    press("UIBoostShopWindow/Close");
    waitForWindowToClose(eWindow::BoostShop);

    openShop(price);
    EXPECT_EQ(textOf("UIBoostShopWindow/Buy"), BigIntHelper::BigIntToString(BigInt(price)));
    press("UIBoostShopWindow/Buy");
    waitForWindowToClose(eWindow::BoostShop);
    // The purchase in the shop has to show on the button of the window below, not just in the
    // wallet.
    EXPECT_TRUE(isShown("Boost1/Equipped"));
    EXPECT_EQ(wallet().Gold(), 0);
}

TEST_F(StageWindowTest, AfterLosingTheLastHeartAnAdvertBuysTheRetryWhichTakesItsBoosts) {
    // With a single heart the loss empties the wallet, so the first Retry is met by the message
    // and not by a new game.
    setHearts(1);
    loseStage();
    EXPECT_EQ(wallet().Heart(), 0);
    screenshot("stage-fail");
    press("Fail/Retry");
    press("UINotEnoughMessageWindow/Close");
    press("AdsHeart");
    watchAdvert();
    takeReward();
    buyBoosts();
    press("Fail/Retry");
    waitForWindowToClose(eWindow::Stage);
    waitForScene(eScene::Play);
    EXPECT_EQ(field().getSpecialCells().size(), 2u);
    // The heart from the advert is still there: the loss took one, but starting the retry does
    // not.
    EXPECT_EQ(wallet().Heart(), 1);
    EXPECT_EQ(wallet().Gold(), kGold - kPrice);
}

TEST_F(StageWindowTest, AfterALossTheGoldAdvertPaysOnlyWhenWatchedAndStaysOnOffer) {
    const int reward = tableRow<AdsSystemRow>(eAdsSystem::StageWindowGold)->itemCount;
    loseStage();
    press("AdsGold");
    // Closing the card early leads to a message and no gold, so the sum is still kGold before the
    // loop.
    press("RewardedCard/Close");
    answerMessage("Ok");
    EXPECT_EQ(wallet().Gold(), kGold);
    // The second round proves that the offer is still there after it has paid once, and that each
    // advert watched adds the reward exactly once.
    for (int watched = 1; watched <= 2; ++watched) {
        press("AdsGold");
        watchAdvert();
        takeReward();
        EXPECT_EQ(wallet().Gold(), kGold + watched * reward);
    }
}

TEST_F(StageWindowTest, AfterAWinRetryOffersTheSameStageAndClosingLeadsToTheMap) {
    winStage();
    runFor(2);
    EXPECT_EQ(textOf("Result/Score"), ExtentionHelper::IntComma(progress().GetScore(kStage)));
    press("Clear/Retry");
    // Retry brings the window back to its state before play and does not start the stage at once.
    // Without that state the checks below mean nothing, hence the ASSERT.
    ASSERT_TRUE(runUntil([this] { return isShown("BeforePlay"); }));
    EXPECT_EQ(textOf("UIStageWindow/Title"), titleOf(kStage));
    press("UIStageWindow/Close");
    waitForScene(eScene::WorldMap);
    EXPECT_EQ(wallet().Heart(), kHearts);
}

TEST_F(StageWindowTest, TheStarForAnAdvertIsOfferedOncePerStage) {
    winStage();
    // Counted after the win, so the stars of the win itself are not mistaken for the one from the
    // advert.
    const int stars = wallet().Star();
    press("AdsStar");
    watchAdvert();
    takeReward();
    EXPECT_EQ(wallet().Star(), stars + 1);
    EXPECT_FALSE(isShown("AdsStar"));
    // Winning the same stage again must not bring the offer back.
    winStage();
    EXPECT_FALSE(isShown("AdsStar"));
}

TEST_F(StageWindowTest, NextAfterTheLastStageSaysThatItIsTheLast) {
    const int last = table<StageTable>().maxStage();
    clearStages(last - 1);
    winStage(last);
    // There is no stage to go on to, so Next answers with a message and the window stays open to
    // be closed by hand.
    press("Next");
    EXPECT_EQ(awaitMessage(), StringHelper::get(eString::MsgStageMaxLevel));
    answerMessage("Ok");
    press("UIStageWindow/Close");
    waitForScene(eScene::WorldMap);
    press(fmt::format("Stage{}", last));
    waitForWindow(eWindow::Stage);
    EXPECT_EQ(textOf("UIStageWindow/Title"), titleOf(last));
}

/// An advert of the stage window whose row is not in the table.
struct MissingAdvert {
    eAdsSystem placement;
    // Whether the stage has to be won or lost for the window to offer this advert.
    bool isWon;
    const char* button;
    const char* kept; ///< Another advert of the same window, or null.
};

// GoogleTest finds this overload by argument lookup and prints the button name as the parameter,
// not the raw bytes of the struct.
void PrintTo(const MissingAdvert& advert, std::ostream* out) {
    *out << advert.button;
}

class MissingAdvertTest : public PlayTest, public testing::WithParamInterface<MissingAdvert> {
protected:
    // Booting is left to the test, which has to edit the table before the game reads it.
    MissingAdvertTest() : PlayTest(Player::NotBooted) {}
};

INSTANTIATE_TEST_SUITE_P(Adverts, MissingAdvertTest,
                         testing::Values(MissingAdvert{eAdsSystem::StageWindowStar, true, "AdsStar", nullptr},
                                         MissingAdvert{eAdsSystem::StageWindowGold, false, "AdsGold", "AdsHeart"},
                                         MissingAdvert{eAdsSystem::StageWindowHeart, false, "AdsHeart", "AdsGold"}));

TEST_P(MissingAdvertTest, IsLoggedAndLeftOutOfTheWindow) {
    const MissingAdvert& advert = GetParam();
    // Called with the id alone, before boot(), so the game starts without this row.
    editRow("AdsSystem", static_cast<int>(advert.placement));
    boot();
    skipLessons();
    clearStages(kStage - 1);
    setHearts(kHearts);
    advert.isWon ? winStage() : loseStage();
    EXPECT_TRUE(hasLogged(fmt::format("Failed AdsSystemTable getRow(), {} is not found", int(advert.placement))));
    takeErrors();
    EXPECT_FALSE(isShown(advert.button));
    if (advert.kept) {
        // A missing row may cost the window its own button but not the neighbouring offer; the
        // star advert has no neighbour to check.
        EXPECT_TRUE(isShown(advert.kept));
    }
    EXPECT_TRUE(isShown("UIStageWindow"));
}

} // namespace
} // namespace Glimmerstep
