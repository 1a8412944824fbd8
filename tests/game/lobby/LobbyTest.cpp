/*
 * Plays the lobby through its buttons and checks that the wallet, the dancers, the clubs and the
 * labels follow. The fixtures differ in the player they start with: a booted one, a new one for
 * the tutorials, and an unbooted one whose tables can be changed before boot(). A test usually
 * prepares the user's data, enters the lobby, presses objects by name and reads the outcome from
 * the data or the screen. Where saving matters, the game is killed or quit and started again
 * before the last checks. Errors provoked on purpose are collected with expectError() or
 * takeErrors().
 */
#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Screen.h"
#include "game/club/Club.h"
#include "game/club/ClubManager.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/foundation/messages/RefreshMessages.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "platform/Files.h"
#include "tests/support/game/GameTest.h"

namespace Glimmerstep {

namespace {

class LobbyTest : public GameTest {
public:
    using GameTest::GameTest;

    // Static, so that a lambda without a capture can call them, as the wait for the first gold in
    // the box does. The data is looked up at each call, so no reference is held across a restart.
    static UserDancerData& dancers() { return user().userDancerData(); }
    static UserClubData& clubs() { return user().userClubData(); }
};

class FirstVisitTest : public LobbyTest {
public:
    FirstVisitTest() : LobbyTest(Player::New) {}

    // Gives the step time to come up, then clicks a fixed point. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    void followStep() {
        runFor(2.5f);
        ASSERT_TRUE(TutorialManager::Instance().isRunning());
        click({360, 640});
    }
};

TEST_F(FirstVisitTest, TheTutorialsLeadFromTheFirstUpgradeToTheFirstStageOnTheStartingGold) {
    press("Start");
    press("Skip");
    waitForScene(eScene::Lobby);
    // The test hands out no gold, so the upgrade of dancer 1 and the first deco have to be covered
    // by what a new player starts with.
    for (int step = 0; step < 4; ++step)
        followStep();
    EXPECT_EQ(dancers().GetLevel(1), 2);
    EXPECT_TRUE(user().userDecoData().IsBuy(1));
    EXPECT_EQ(ClubManager::Instance().GetDeco(1, 1)->object().name(), "Deco1");

    press("UILobbyShopWindow/Close");
    press("Bottom/Play");
    waitForScene(eScene::WorldMap);
    followStep();
    followStep();
    waitForScene(eScene::Play);
}

TEST_F(LobbyTest, DancersFillTheBoxUntilItIsCollected) {
    // With an empty wallet, the gold after collecting is exactly what came out of the box.
    setGold(0);
    goToLobby();
    const Image& ring = *object("DancerProgress/Progress").get<Image>();
    runFor(1);
    const float fill = ring.fillAmount();
    EXPECT_GT(fill, 0);
    runFor(1);
    EXPECT_GT(ring.fillAmount(), fill);
    ASSERT_TRUE(runUntil([] { return clubs().GetCurrentGold(1) > 0; }));
    EXPECT_TRUE(isShown("Gains/Eff_DancerGoldGain"));
    EXPECT_FALSE(isShown("GoldBox/Hand"));

    // Meant to overfill the box: what exceeds its maximum is cut off, so the wallet below receives
    // GetCurrentMaxGold(1) and not the million.
    clubs().IncreaseGold(1, 1'000'000);
    stepFrames(2);
    EXPECT_TRUE(isShown("GoldBox/Hand"));
    click(screenPointOf(object("Collect")));
    stepFrames(2);
    EXPECT_EQ(wallet().Gold(), clubs().GetCurrentMaxGold(1));
    EXPECT_FALSE(isShown("GoldBox/Hand"));
    EXPECT_EQ(object("Collect").scale().x, 1);
}

TEST_F(LobbyTest, TheButtonAtADancersFeetFollowsItFromLockedToUpgraded) {
    const DancerRow row = *tableRow<DancerRow>(2);
    goToLobby();
    press("Dancer2Button");
    answerMessage("Yes");
    waitForScene(eScene::WorldMap);

    clearStages(row.conditionStageId);
    // One star short, so the press brings up the message and buys nothing. Later the player has
    // one star more than the price, and the single star left shows that the price was taken
    // exactly once.
    setStars(row.AcceptPrice - 1);
    setGold(0);
    press("Bottom/Club");
    waitForScene(eScene::Lobby);
    press("Dancer2Button");
    press("UINotEnoughMessageWindow/Close");
    EXPECT_FALSE(dancers().IsBuy(2));

    setStars(row.AcceptPrice + 1);
    press("Dancer2Button");
    EXPECT_EQ(wallet().Star(), 1);
    setGold(row.LevelUpPrice);
    press("Dancer2Button");
    EXPECT_EQ(wallet().Gold(), 0);

    killAndRestart();
    EXPECT_EQ(dancers().GetLevel(2), 2);
}

TEST_F(LobbyTest, TheDancerWindowUpgradesNoFurtherThanTheLastLevel) {
    const int maxLevel = tableRow<DancerRow>(1)->MaxLevel;
    while (dancers().GetLevel(1) < maxLevel - 1)
        dancers().Upgrade(1);
    // Enough for more than the one upgrade that is left, so it is the last level and not an empty
    // wallet that disables the button.
    setGold(dancers().GetLevelUpPrice(1) * 3);
    goToLobby();
    press("Dancer1");
    press("UIDancerWindow/Upgrade");
    EXPECT_EQ(dancers().GetLevel(1), maxLevel);
    EXPECT_FALSE(canPress(object("UIDancerWindow/Upgrade")));
    EXPECT_FALSE(canPress(object("Portrait2")));
}

TEST_F(LobbyTest, TheRoomRestsBehindAWindowAndGoesOnFromWhereItStoodOnceTheWindowCloses) {
    goToLobby();
    // The lamps turn, and the gift flies in as the lobby opens.
    const Object* lamp = world().find("Spotlight");
    const Object* gift = world().find("AdsMoveBtn");
    ASSERT_TRUE(lamp && gift);
    ASSERT_TRUE(isShown("AdsMoveBtn"));
    // Packs the lamp's angle and the gift's x into one vector, so that a single comparison covers
    // both movements.
    const auto poseOf = [&] { return Vec2(lamp->rotation(), gift->localPosition().x); };
    const auto moveOver = [&](float seconds) {
        const Vec2 before = poseOf();
        runFor(seconds);
        return poseOf() - before;
    };
    // Both have to be moving before the window opens, otherwise the standstill checked below would
    // prove nothing.
    EXPECT_TRUE(glm::all(glm::notEqual(moveOver(0.2f), Vec2(0))));

    press("Options");
    waitForWindow(eWindow::Option);
    EXPECT_EQ(moveOver(1), Vec2(0));

    const Vec2 held = poseOf();
    pressKey(Key::Back);
    waitForWindowToClose(eWindow::Option);
    // The room may already move during the frames in which the window closes, hence a tolerance
    // here instead of the exact zero above.
    EXPECT_NEAR(poseOf().x, held.x, 0.5f);
    EXPECT_NEAR(poseOf().y, held.y, 20);
    EXPECT_TRUE(glm::all(glm::notEqual(moveOver(0.2f), Vec2(0))));
}

TEST_F(LobbyTest, TheButtonShowsIncomeThreeDigitsToAUnitAndTheWindowTwo) {
    constexpr int kDancer = 4;
    dancers().Buy(kDancer);
    while (dancers().GetLevel(kDancer) < 20)
        dancers().Upgrade(kDancer);
    // The texts below hold for this income alone, so a changed table stops the test here. With
    // three digits to a unit 168 stays whole; with two it becomes 168 / 100 = 1.68 A.
    ASSERT_EQ(dancers().GetCollectGold(kDancer), 168);
    goToLobby();
    EXPECT_EQ(textOf("Dancer4Button/Income"), "168 / 5s");
    press("Dancer4");
    waitForWindow(eWindow::Dancer);
    EXPECT_EQ(textOf("UIDancerWindow/Now/Amount"), "1.68 A / 5s");
    press("UIDancerWindow/Close");
    waitForWindowToClose(eWindow::Dancer);
    press("Bottom/Shop");
    EXPECT_EQ(textOf("DancerList/Row4/Income/Rate"), "168 / 5s");
}

TEST_F(LobbyTest, AClubIsSoldOnceToAPlayerWithEveryDancerOfTheOneBefore) {
    const BigInt price = tableRow<ClubRow>(2)->ClubPrice;
    // Gold for two clubs, so that a double sale would show: one purchase leaves the price, two
    // would leave nothing.
    setGold(price * 2);
    goToLobby();
    press("ClubTile2");
    waitForWindow(eWindow::Club);
    EXPECT_FALSE(canPress(object("UIClubWindow/Buy")));
    press("UIClubWindow/Close");

    for (const int dancerId : {2, 3, 4})
        dancers().Buy(dancerId);
    press("ClubTile2");
    waitForWindow(eWindow::Club);
    // The point is taken before the first click, because the button may be gone by the second. A
    // click on a point, unlike a press by name, needs no button to be there.
    const Vec2 buy = screenPointOf(object("UIClubWindow/Buy"));
    click(buy);
    click(buy);
    EXPECT_EQ(wallet().Gold(), price);
    EXPECT_FALSE(isShown("Dancer1Button"));

    goToWorldMap();
    goToLobby();
    EXPECT_EQ(ClubManager::Instance().Current()->Id(), 2);
}

class ClubTableTest : public LobbyTest {
public:
    ClubTableTest() : LobbyTest(Player::NotBooted) {}
};

TEST_F(ClubTableTest, AClubWithNoConditionClubIsOfferedWithoutACondition) {
    // The ninth column names the club that has to come first: row 3 has 2 and row 4 has 3. Row 2
    // has 0 there, so its club is on offer although dancers 2 to 4 have not been bought.
    replaceTable("Club", {"1 1001 club1_thumb 201 211 1 10 0 1 8000 club1_number",
                          "2 1002 club2_thumb 202 212 0 10 8000 0 8001 club2_number",
                          "3 1003 club3_thumb 203 213 0 10 90000 2 8002 club3_number",
                          "4 1004 club4_thumb 204 214 0 10 600000 3 8003 club4_number",
                          "5 1005 club5_thumb 205 215 0 10 4000000 4 8004 club5_number",
                          "6 1006 club6_thumb 206 216 0 10 24000000 5 8005 club6_number"});
    boot();
    skipLessons();
    goToLobby();
    press("ClubTile2");
    waitForWindow(eWindow::Club);
    EXPECT_TRUE(canPress(object("UIClubWindow/Buy")));
    EXPECT_FALSE(isShown("UIClubWindow/Condition"));
    EXPECT_EQ(textOf("UIClubWindow/Name"), StringHelper::get(202));
    screenshot("club-without-condition");
}

/// A shipped row changed so that the lobby cannot build what it names.
struct UnbuildableRow {
    const char* table;
    int id;
    // Columns count from 0 and the id is column 0, so 1 is the first value after the id. No case
    // changes an id, which leaves 0 free for its special meaning.
    int column; ///< 0 leaves the row out.
    const char* value;
    // A part of the error text that has to turn up in the log once the lobby has met the row.
    const char* logged;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. A failed case then names its row instead of printing raw bytes.
void PrintTo(const UnbuildableRow& row, std::ostream* out) {
    *out << row.table << " " << row.id << " " << row.column << " " << row.value;
}

class UnbuildableRowTest : public ClubTableTest, public testing::WithParamInterface<UnbuildableRow> {};

constexpr const char* kNoTemplate = "777"; // A resource that is not there.
constexpr const char* kNotAClub = "13";    // The template of a dancer's badge, which is neither a club nor a deco.
constexpr const char* kLacks = "lacks the part that the game asked for";

// Dancer 8 and deco 8 belong to the second club, which the test opens, so the lobby is sure to
// meet them. The cases cover a row that is left out, a resource that does not exist and a template
// of the wrong kind.
INSTANTIATE_TEST_SUITE_P(Rows, UnbuildableRowTest,
                         testing::Values(UnbuildableRow{"Club", 2, 1, kNoTemplate, "777 is not found"},
                                         UnbuildableRow{"Club", 2, 1, kNotAClub, kLacks},
                                         UnbuildableRow{"Dancer", 8, 0, "",
                                                        "Failed DancerTable getRow(), 8 is not found"},
                                         UnbuildableRow{"Dancer", 8, 2, kNotAClub, kLacks},
                                         UnbuildableRow{"Deco", 8, 0, "", "Failed DecoTable getRow(), 8 is not found"},
                                         UnbuildableRow{"Deco", 8, 9, kNotAClub, kLacks},
                                         // The dancers' badge, and the button of a dancer whose stage is not cleared.
                                         UnbuildableRow{"Resource", 13, 2, "Nothing", "Dancer/Nothing is not found"},
                                         UnbuildableRow{"Resource", 15, 2, "Nothing", "Dancer/Nothing is not found"}));

// The player owns the second club and looked at it last. What cannot be built is logged and left out of the lobby.
TEST_P(UnbuildableRowTest, IsLoggedAndLeftOutOfTheLobby) {
    const UnbuildableRow& bad = GetParam();
    if (bad.column == 0)
        editRow(bad.table, bad.id);
    else
        editRow(bad.table, bad.id, bad.column, bad.value);
    boot();
    skipLessons();
    // The purchase and the last club are set after boot() and before the lobby is entered, because
    // the lobby picks the club to show from them.
    clubs().Buy(2);
    user().userVolatileData().latestClubId = 2;
    goToLobby();
    EXPECT_TRUE(hasLogged(bad.logged));
    // Takes whatever the row has logged by now, however often, so that nothing is left over for
    // later checks.
    takeErrors();

    const ClubManager& manager = ClubManager::Instance();
    const auto isBad = [&](std::string_view table) { return table == bad.table; };
    // An ASSERT, since the next line dereferences the club.
    ASSERT_NE(manager.Current(), nullptr);
    // If club 2 cannot be built, the lobby falls back on club 1. Damage in the other tables leaves
    // club 2 standing.
    EXPECT_EQ(manager.Current()->Id(), isBad("Club") ? 1 : 2);
    if (!isBad("Club")) {
        // Dancer 8 is missing exactly when the Dancer table was damaged, and deco 8 when the Deco
        // table was. Dancer 7 and deco 7 show that one bad row does not take its neighbours with
        // it.
        EXPECT_EQ(manager.GetDancer(2, 8) != nullptr, !isBad("Dancer"));
        EXPECT_EQ(manager.GetDeco(2, 8) != nullptr, !isBad("Deco"));
        EXPECT_NE(manager.GetDancer(2, 7), nullptr);
        EXPECT_NE(manager.GetDeco(2, 7), nullptr);
    }
    if (bad.id == static_cast<int>(eResource::DancerProgress)) {
        EXPECT_EQ(manager.GetProgress(2, 8), nullptr);
    }
    // Leaves the club and returns to it. If the Club row is bad, the second tile has to leave club
    // 1 in place.
    press("ClubTile1");
    press("ClubTile2");
    runFor(1);
    EXPECT_EQ(manager.Current()->Id(), isBad("Club") ? 1 : 2);
    takeErrors();
}

TEST_F(ClubTableTest, ALobbyWhoseFirstClubCannotBeBuiltComesUpWithoutAClub) {
    // Club 1 is what the lobby otherwise falls back on, so here nothing is left to show. Current()
    // is then null, and the gold box and the tiles have to manage without a club.
    editRow("Club", 1, 1, "777");
    boot();
    skipLessons();
    goToLobby();
    expectError("777 is not found");
    EXPECT_EQ(ClubManager::Instance().Current(), nullptr);
    EXPECT_FALSE(isShown("GoldBox/Number"));
    press("ClubTile2");
    waitForWindow(eWindow::Club);
    EXPECT_EQ(textOf("UIClubWindow/Name"), StringHelper::get(202));
    takeErrors();
}

TEST_F(LobbyTest, ADancerWindowForADancerThatIsNotThereIsLoggedAndNotShown) {
    goToLobby();
    windows().openDancerWindow(99);
    runFor(1);
    EXPECT_FALSE(isShown("UIDancerWindow"));
    expectError("Failed DancerTable getRow(), 99 is not found");
    // An ordinary window opened afterwards shows that the failed one does not stand in its way.
    press("Dancer1");
    waitForWindow(eWindow::Dancer);
    EXPECT_EQ(textOf("UIDancerWindow/Name"), StringHelper::get(tableRow<DancerRow>(1)->DancerNameIdx));
}

TEST_F(LobbyTest, TheBoostOutlastsAVisitToTheMapAndThenCoolsDown) {
    goToLobby();
    press("Boost");
    answerMessage("Yes");
    watchAdvert();
    // The lobby is left and entered again while the boost runs, so the boost must not end with the
    // scene.
    goToWorldMap();
    goToLobby();
    EXPECT_TRUE(isShown("GoldBoost"));
    EXPECT_FALSE(canPress(object("Boost")));

    EXPECT_TRUE(runUntil([&] { return !isShown("GoldBoost"); }, 130));
    EXPECT_FALSE(wallet().isGoldBoosting());
    // Two hours outlast the cooldown. The advert card and the pause window come up on the return
    // and have to be closed before the button is checked.
    stayAway(std::chrono::hours(2));
    press("InterstitialCard/Close");
    press("Resume");
    EXPECT_TRUE(runUntil([&] { return !isShown("CoolTime"); }));
}

TEST_F(LobbyTest, TheFlyingGiftPaysForAnAdvert) {
    goToLobby();
    // The gift moves, so the test waits until it has come far enough into view and clicks the
    // point where it is at that moment.
    ASSERT_TRUE(runUntil([&] { return isShown("AdsMoveBtn") && screenPointOf(object("AdsMoveBtn")).x > 300; }, 600));
    click(screenPointOf(object("AdsMoveBtn")));
    watchAdvert();
    takeReward();
}

TEST_F(LobbyTest, BuyingTheAdvertsOffDropsTheBarForGood) {
    goToLobby();
    // A height above 0 means that the bottom row is raised for the advert bar; 0 means that the
    // bar is gone.
    EXPECT_GT(object("Bottom").anchoredPosition().y, 0);
    press("NoAds");
    answerMessage("Yes");
    press("Accept");
    EXPECT_TRUE(runUntil([&] { return object("Bottom").anchoredPosition().y == 0; }));

    quitAndRestart();
    goToWorldMap();
    EXPECT_EQ(object("Bottom").anchoredPosition().y, 0);
}

TEST_F(ClubTableTest, BuyingTheAdvertsOffWithoutTheirProductIsLoggedAndBuysNothing) {
    // The product's row is taken out before boot(), so the purchase fails at the lookup. The
    // player must not be marked as having paid, and the bar has to stay.
    editRow("InApp", InAppRow::kNoAds);
    boot();
    skipLessons();
    goToLobby();
    press("NoAds");
    answerMessage("Yes");
    runFor(1);
    expectError("Failed InAppTable getRow(), 1 is not found");
    EXPECT_FALSE(user().userUserData().isNoAds());
    EXPECT_GT(object("Bottom").anchoredPosition().y, 0);
}

TEST_F(LobbyTest, AShoppingTripIsKeptThoughTheGameIsKilled) {
    clearStages(10);
    setGold(100'000);
    const int hearts = wallet().Heart();
    const int hammers = user().userItemData().GetItemCount(eItem::Hammer);
    goToLobby();
    // The order counts: dancers 2 to 4 are bought first, because the second club further down is
    // sold only to a player who has them.
    for (const char* button :
         {"Dancer2Button", "Dancer3Button", "Dancer4Button", "Bottom/Shop", "DecoTab", "DecoList/Row1/Buy",
          "GoldBoxTab", "GoldBoxList/Row1/Buy", "HeartTab", "HeartList/Row2/Buy"})
        press(button);
    takeReward();
    for (const char* button : {"UILobbyShopWindow/Close", "ClubTile2", "UIClubWindow/Buy", "Bottom/Play"})
        press(button);
    waitForScene(eScene::WorldMap);
    press("Bottom/Items");
    press("ItemList/Row1/Buy");
    // Read after the last purchase and followed directly by a kill, so each purchase must have
    // been saved by then without an orderly exit.
    const BigInt gold = wallet().Gold();

    killAndRestart();
    // The dancer the player starts with and the three bought above.
    EXPECT_EQ(dancers().BuyCount(), 4);
    EXPECT_TRUE(user().userDecoData().IsBuy(1));
    EXPECT_EQ(clubs().GetGoldBoxLevel(1), 2);
    EXPECT_TRUE(clubs().IsBuy(2));
    EXPECT_EQ(wallet().Heart(), hearts + 1);
    EXPECT_GT(user().userItemData().GetItemCount(eItem::Hammer), hammers);
    EXPECT_EQ(wallet().Gold(), gold);
}

TEST_F(LobbyTest, TheBackKeyClosesAWindowBeforeItAsksToQuit) {
    goToLobby();
    press("Statistics");
    waitForWindow(eWindow::Statistics);
    pressKey(Key::Back);
    waitForWindowToClose(eWindow::Statistics);
    // The first Back was used up by the window. With no window open, this one asks whether to
    // quit.
    pressKey(Key::Back);
    answerMessage("Yes");
    EXPECT_TRUE(runtime().isQuitRequested());
}

TEST_F(LobbyTest, EachButtonOpensItsWindow) {
    const std::pair<const char*, const char*> cases[] = {
        {"Top/Gold", eWindow::LobbyShop},     {"Top/Hearts", eWindow::LobbyShop},
        {"Top/Tips", eWindow::Tip},           {"Top/Options", eWindow::Option},
        {"Bottom/Shop", eWindow::LobbyShop},  {"GoldBox/Extend", eWindow::LobbyShop},
        {"Side/Roulette", eWindow::Roulette}, {"Side/MoreGames", eWindow::MoreGames},
        {"Side/StarPack", eWindow::Message}};
    goToLobby();
    for (const auto& [button, window] : cases) {
        SCOPED_TRACE(button);
        press(button);
        waitForWindow(window);
        // Each window is closed before the next button is pressed, so that none of them covers it.
        pressKey(Key::Back);
        waitForWindowToClose(window);
    }
}

TEST_F(LobbyTest, AnOwnedTileShowsItsClubAndAnUnownedLastClubGivesWayToTheFirst) {
    clubs().Buy(2);
    // Clubs 1 and 2 are owned but 3 is not. The lobby falls back on the first club, not on the
    // nearest owned one.
    user().userVolatileData().latestClubId = 3;
    goToLobby();
    EXPECT_EQ(ClubManager::Instance().Current()->Id(), 1);

    // Only the box of club 1 is filled, so the hand has to go when club 2 is shown and return with
    // club 1.
    clubs().IncreaseGold(1, 1'000'000);
    press("ClubTile2");
    stepFrames(2);
    EXPECT_FALSE(isShown("GoldBox/Hand"));
    press("ClubTile1");
    stepFrames(2);
    EXPECT_TRUE(isShown("GoldBox/Hand"));
    EXPECT_TRUE(canPress(object("Dancer1Button")));
    EXPECT_EQ(object("Dancer1").get<Animator>()->currentState(), "Dance");
    EXPECT_EQ(object("Dancer2").get<Animator>()->currentState(), "Wait");
}

TEST_F(LobbyTest, ThePanelsOutliveTheClubsByAFrameWhenTheLobbyCloses) {
    goToLobby();
    // The clubs go first while the panels still stand, and the message then asks a panel to
    // refresh with no club behind it. There is no EXPECT: getting through that frame and back into
    // the lobby is the check.
    ClubManager::Instance().Dispose();
    postMsg<MsgLobbyGoldBoxRefreshSlider>();
    stepFrames(1);
    goToWorldMap();
    goToLobby();
}

TEST_F(LobbyTest, StatisticsAddTheBonusOnceForEachDancerAndFollowTheBox) {
    dancers().Buy(2);
    user().userDecoData().Buy(1);
    goToLobby();
    press("Statistics");
    waitForWindow(eWindow::Statistics);
    // The deco's rate counts once for each dancer owned, so one deco and two dancers add 2 * Rate.
    const BigInt income = dancers().GetCollectGold(1) + dancers().GetCollectGold(2) + 2 * tableRow<DecoRow>(1)->Rate;
    EXPECT_EQ(textOf("UIStatisticsWindow/Income"), fmt::format("+{} / 5 sec", income));
    EXPECT_TRUE(isShown("UIStatisticsWindow/Deco1/Icon"));
    EXPECT_TRUE(isShown("UIStatisticsWindow/Deco2") && !isShown("UIStatisticsWindow/Deco2/Icon"));
    const std::string box = textOf("UIStatisticsWindow/Gold");
    // Longer than the five seconds of one income period, so the box has to change at least once.
    runFor(6);
    EXPECT_NE(textOf("UIStatisticsWindow/Gold"), box);
}

TEST_F(LobbyTest, TheShopMarkAndTheHeartTimerFollowTheWallet) {
    setGold(0);
    goToLobby();
    EXPECT_FALSE(isShown("Bottom/Shop/Mark"));
    // Exactly the price of the first deco, enough to make something in the shop affordable and
    // bring up the mark.
    setGold(tableRow<DecoRow>(1)->Price);
    EXPECT_TRUE(runUntil([&] { return isShown("Bottom/Shop/Mark"); }, 1));

    EXPECT_EQ(textOf("Hearts/Value"), std::to_string(wallet().Heart()));
    setHearts(1);
    runFor(1);
    const std::string time = textOf("Hearts/Value");
    EXPECT_THAT(time, testing::HasSubstr(":"));
    runFor(2);
    EXPECT_NE(textOf("Hearts/Value"), time);

    // At the limit the label shows the count, and one heart below it the running time. Both are
    // checked, because the label has to switch in either direction.
    const int limit = tables().getCommonIntValue(eCommon::HeartChargeLimit);
    setHearts(limit);
    stepFrames(1);
    EXPECT_EQ(textOf("Hearts/Value"), std::to_string(limit));
    setHearts(limit - 1);
    runFor(1);
    EXPECT_THAT(textOf("Hearts/Value"), testing::HasSubstr(":"));
}

TEST_F(LobbyTest, HeartsRechargedDuringABreakShowAsSoonAsThePlayerIsBack) {
    const int limit = tables().getCommonIntValue(eCommon::HeartChargeLimit);
    goToLobby();
    setHearts(0);
    runFor(1);
    stayAway(std::chrono::minutes(50));
    press("InterstitialCard/Close");
    press("Resume");
    // The labels are read as soon as the pause window is gone, with no extra time in which a late
    // refresh could hide a stale number.
    ASSERT_TRUE(runUntil([] { return !windows().isOpenedPauseWindow(); }));
    EXPECT_EQ(wallet().Heart(), limit);
    EXPECT_EQ(textOf("Hearts/Count"), std::to_string(limit));
    EXPECT_EQ(textOf("Hearts/Value"), std::to_string(limit));
}

TEST_F(LobbyTest, HeartsRechargedWhileAnAdvertHadTheScreenShowOnceThePlayerIsBack) {
    const int limit = tables().getCommonIntValue(eCommon::HeartChargeLimit);
    goToLobby();
    setHearts(0);
    GameAdsManager::Instance().showAds(eAdsSystem::AdsInterstitialBySeconds);
    runFor(1);
    stayAway(std::chrono::minutes(50));
    // Returning to an advert opens no pause window. The wallet is already full behind the card,
    // and the labels have to agree once the card is closed.
    EXPECT_FALSE(windows().isOpenedPauseWindow());
    EXPECT_EQ(wallet().Heart(), limit);
    press("InterstitialCard/Close");
    EXPECT_EQ(textOf("Hearts/Count"), std::to_string(limit));
    EXPECT_EQ(textOf("Hearts/Value"), std::to_string(limit));
}

TEST_F(LobbyTest, WithoutHeartsPlayLeadsToTheMapWhoseStageWindowAsksForHearts) {
    goToLobby();
    setHearts(0);
    press("Bottom/Play");
    waitForScene(eScene::WorldMap);
    press("Stage1");
    press("UIStageWindow/Start");
    waitForWindow(eWindow::NotEnough);
    // Leaves time for a scene change started by mistake to show itself.
    runFor(2);
    EXPECT_TRUE(scenes().isCurrentScene(eScene::WorldMap));
    EXPECT_FALSE(scenes().isChangingScene());
}

TEST_F(LobbyTest, TheRouletteMarkMovesToTheHandleOfAClosedDrawer) {
    goToLobby();
    EXPECT_TRUE(isShown("Roulette/Mark") && !isShown("Handle/Mark"));
    press("Handle");
    runFor(0.5f);
    EXPECT_TRUE(!isShown("Roulette/Mark") && isShown("Handle/Mark"));
    // The closed drawer carries the button past the right edge of the screen, which is why the
    // mark has to move to the handle.
    EXPECT_GT(screenPointOf(object("Side/Roulette")).x, Screen::kPortrait.x);
    press("Handle");
    runFor(0.5f);
    EXPECT_TRUE(canPress(object("Side/Roulette")));
}

TEST_F(LobbyTest, AFailedScreenshotDoesNotShareAnOlderOne) {
    const std::filesystem::path file = platform().folders().persistent / "Glimmerstep.png";
    // Puts an older picture at the very path the screenshot uses. The file's existence therefore
    // does not show that the capture worked, and the first press must share nothing.
    ASSERT_FALSE(Platform::writeFileAtomically(file, "an older picture"));
    goToLobby();
    press("Share");
    stepFrames(2);
    EXPECT_FALSE(takeErrors().empty()) << "there is no display to capture yet";
    EXPECT_TRUE(testPlatform.outside().sharedImages.empty());

    attachDisplay();
    press("Share");
    stepFrames(2);
    ASSERT_EQ(testPlatform.outside().sharedImages.size(), 1u);
    EXPECT_EQ(testPlatform.outside().sharedImages[0].file, file);
}

} // namespace

} // namespace Glimmerstep
