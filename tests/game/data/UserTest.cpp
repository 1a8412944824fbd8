/*
 * Changes a player's saved data through its own methods and checks the resulting values and the
 * signals sent on the way. The fixture loads a few small tables and starts the game, so the
 * expected numbers can be worked out from the rows in its constructor. Signals are written to one
 * list in order of arrival, which lets a test check both their order and their absence.
 */
#include "game/data/StringHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/foundation/messages/GameSignals.h"
#include "tests/support/foundation/FoundationTest.h"

#include <climits>

namespace Glimmerstep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A small world: two clubs, three dancers, three decorations and three stages.
class UserTest : public FoundationTest {
protected:
    UserTest() : FoundationTest(Start::Later) {
        // The rows must be in place before startGame(). The 5, 10, 9 and 100 come back in the
        // tests as starting hearts, heart limit, item limit and starting gold.
        replaceTable("Common", {"1 5", "2 10", "3 9", "5 1", "8 100", "12 0", "13 2"});
        replaceTable("Stage", {"1 0 a a 0 0 0 0 0", "2 0 b b 0 0 0 0 0", "9 1 t t 0 0 0 0 0", "3 0 c c 0 0 0 0 0"});
        replaceTable("Club", {"1 0 a 0 0 1 0 0 0 0 a", "2 0 a 0 0 0 0 0 1 0 a"});
        replaceTable("ClubGoldBox", {"1 1 1 50 a 7", "2 1 2 80 a 9", "3 2 1 30 a 0"});
        replaceTable("Dancer", {"1 1 0 0 0 a 0 100 25 10 3 5 2 1 0", "2 1 0 0 0 a 0 1 1 1 1 5 9 0 1",
                                "3 2 0 0 0 a 0 1 1 1 1 5 9 0 3"});
        replaceTable("Deco", {"1 1 0 a 2 0 1 0 0 0 0", "2 1 0 a 5 0 1 0 0 0 0", "3 2 0 a 7 0 1 0 0 0 0"});
        replaceTable("Tutorial", {"4 0 0 a 0 a 0 0 0 0 0 0 0 0", "2 0 0 a 0 a 0 0 0 0 0 0 0 0"});
        startGame();
    }

    void listen(Signal<>& signal, std::string name) {
        // The name is captured by value because the parameter is gone by the time the signal
        // fires.
        signal.connect(listener, [this, name] { heard.push_back(name); });
    }
    void listen(GameSignals::CountSignal& signal, std::string name) {
        signal.connect(listener, [this, name](eCountType type, const BigInt& from, const BigInt& to) {
            heard.push_back(fmt::format("{} {}: {} to {}", name, static_cast<int>(type), from, to));
        });
    }
    // Empties the list as it returns it, so the next check sees only what arrived in between.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    // These references are bound before the constructor body runs, hence before startGame(). The
    // user data must exist by then and must not be moved or rebuilt by the start.
    UserUserData& wallet = user().userUserData();
    UserClubData& clubs = user().userClubData();
    UserDancerData& dancers = user().userDancerData();
    UserStageData& stages = user().userStageData();
    std::vector<std::string> heard;
};

TEST_F(UserTest, SpendingRefreshesPanelsAtOnceAndRollsCountersFromTheQueue) {
    listen(gameSignals().lobbyTopRefresh, "top");
    listen(gameSignals().stageWindowGoodsRefresh, "goods");
    listen(gameSignals().lobbyBottomRefresh, "bottom");
    listen(gameSignals().lobbyShopWindowRefresh, "shop");
    listen(gameSignals().itemShopWindowRefresh, "items");
    listen(gameSignals().worldMapBottomRefresh, "map");
    listen(gameSignals().checkHeartCharge, "charge");
    listen(gameSignals().heartChargeRefresh, "timer");

    // Spending 101 of 100 gold is refused outright, and zero or negative amounts do nothing.
    // Stepping the frames shows that nothing was queued either.
    wallet.DecreaseGold(101);
    wallet.DecreaseGold(-1);
    wallet.IncreaseGold(0);
    wallet.IncreaseHeart(-1);
    wallet.DecreaseStar(0);
    stepFrames();
    EXPECT_THAT(takeHeard(), IsEmpty());

    wallet.DecreaseGold(100);
    EXPECT_THAT(takeHeard(), ElementsAre("bottom", "shop", "items", "map"));
    // Unlike gold, hearts may be overspent: taking 6 from 5 leaves 0, and the counter later
    // reports 5 to 0.
    wallet.DecreaseHeart(6);
    EXPECT_THAT(takeHeard(), ElementsAre("charge", "timer"));
    stepFrames();
    EXPECT_THAT(takeHeard(), ElementsAre("top 0: 100 to 0", "goods 0: 100 to 0", "top 2: 5 to 0", "goods 2: 5 to 0"));
}

TEST_F(UserTest, CountersStopAtTheirLimits) {
    wallet.IncreaseHeart(INT_MAX);
    EXPECT_EQ(wallet.Heart(), 10);

    // A plain int sum would overflow on the second call. Going down, INT_MAX - 1 less INT_MAX
    // would be -1 and is cut to 0.
    wallet.IncreaseStar(INT_MAX);
    wallet.IncreaseStar(INT_MAX);
    EXPECT_EQ(wallet.Star(), INT_MAX);
    wallet.DecreaseStar(1);
    wallet.DecreaseStar(INT_MAX);
    EXPECT_EQ(wallet.Star(), 0);

    UserItemData& items = user().userItemData();
    items.IncreaseItemCount(eItem::Hammer, INT_MAX);
    items.DecreaseItemCount(eItem::Hammer, -3);
    items.IncreaseItemCount(eItem::None, 1);
    EXPECT_EQ(items.GetItemCount(eItem::Hammer), 9);
    EXPECT_EQ(items.GetItemCount(eItem::None), 0);
}

TEST_F(UserTest, AStageKeepsItsBestResult) {
    // Five stars are cut to 3, and a lower result that comes later does not replace a better one.
    stages.SetStar(1, 5);
    stages.SetStar(1, 2);
    stages.SetScore(1, 900);
    stages.SetScore(1, 400);
    EXPECT_EQ(stages.GetStar(1), 3);
    EXPECT_EQ(stages.GetScore(1), 900);

    stages.ClearStage(9);
    EXPECT_FALSE(stages.IsClearStage(9));
    // True means there is no offer left to show, which is why stage 1 gives false.
    EXPECT_TRUE(stages.IsShowAdsGetStar(9)) << "a test stage makes no offer";
    EXPECT_FALSE(stages.IsShowAdsGetStar(1));
}

TEST_F(UserTest, ClearingStagesMovesOnToTheNextStageAndDancer) {
    const auto progress = [&] {
        return std::array{stages.GetLatestStageId(), tables().getLatestClearDancerStageCondition(),
                          tables().getNotClearDancerStageCondition()};
    };
    // Clearing stage 2 first does not move the player past stage 1. Once 1 is cleared, progress
    // jumps to 3, as 2 is already done and 9 is a test stage. The last columns of the dancer rows,
    // 0, 1 and 3, supply the other two numbers; a final 0 means no dancer is left to unlock.
    stages.ClearStage(2);
    EXPECT_THAT(progress(), ElementsAre(1, 0, 1));
    stages.ClearStage(1);
    EXPECT_THAT(progress(), ElementsAre(3, 1, 3));
    stages.ClearStage(3);
    EXPECT_THAT(progress(), ElementsAre(3, 3, 0));
}

TEST_F(UserTest, AGoldBoxFillsUpIsExtendedAndIsCollected) {
    listen(gameSignals().lobbyGoldBoxRefreshSlider, "slider");
    clubs.IncreaseGold(2, 1000);
    EXPECT_EQ(clubs.GetFullGoldBoxClub(), 0) << "club 2 is not owned";
    clubs.IncreaseGold(1, 1000);
    EXPECT_EQ(clubs.GetCurrentGold(1), 50);
    EXPECT_EQ(clubs.GetFullGoldBoxClub(), 1);
    EXPECT_EQ(clubs.GetGoldBoxPrice(1), 7);
    EXPECT_EQ(clubs.GetExtendMaxGold(1), 80);

    clubs.ExtendGoldBox(1);
    // Level 2 is the last one for club 1, so this call changes nothing and sends no second signal.
    clubs.ExtendGoldBox(1);
    EXPECT_THAT(takeHeard(), ElementsAre("slider"));
    EXPECT_EQ(clubs.GetGoldBoxLevel(1), 2);
    EXPECT_EQ(clubs.GetExtendMaxGold(1), 80);
    // The box still holds 50, which no longer fills it now that the limit is 80.
    EXPECT_FALSE(clubs.IsMaxGoldBox(1));

    user().CollectGold(1);
    EXPECT_EQ(wallet.Gold(), 150);
    EXPECT_THAT(takeHeard(), ElementsAre("slider"));
    // Club 2 is not owned, yet its box had filled to its limit of 30, and that gold is collected
    // too: 150 + 30 = 180.
    user().CollectAllGold();
    EXPECT_EQ(wallet.Gold(), 180);
    EXPECT_EQ(clubs.getAllGold(), 0);
}

TEST_F(UserTest, AClubOpensWithTheLastDancerAndItsPurchaseIsReportedOnce) {
    gameSignals().analyticsEvent.connect(listener, [this](auto&... words) { (heard.push_back(words), ...); });
    EXPECT_FALSE(clubs.isCanBuy(1));
    dancers.Buy(2);
    // Dancer 2 completes club 1; dancer 3 belongs to club 2 and does not count here.
    EXPECT_TRUE(clubs.isCanBuy(1));

    clubs.Buy(2);
    clubs.Buy(2);
    EXPECT_THAT(heard, ElementsAre("EventShop", "ParameterBuyClub", "Id : 2"));
}

TEST_F(UserTest, ADancerGrowsByItsRatesUpToItsLastLevel) {
    EXPECT_EQ(dancers.GetLevelUpCollectGold(1), 125);
    dancers.Upgrade(1);
    // Level 2 is the last, so this call does nothing. Gold stays at 100 + 25 and the price at 10 +
    // 3, and asking for the next level's gold repeats the current amount.
    dancers.Upgrade(1);
    EXPECT_EQ(dancers.GetLevel(1), 2);
    EXPECT_EQ(dancers.GetCollectGold(1), 125);
    EXPECT_EQ(dancers.GetLevelUpCollectGold(1), 125);
    EXPECT_EQ(dancers.GetLevelUpPrice(1), 13);
    EXPECT_EQ(dancers.GetCollectGold(99), 0);
}

TEST_F(UserTest, TheReviewIsAskedForOnce) {
    std::vector<MessageWindowRequest> questions;
    gameSignals().openMessageWindow.connect(listener, [&](const auto& request) { questions.push_back(request); });
    dancers.Buy(2);
    dancers.Buy(3);

    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].desc, StringHelper::get(eString::MsgReview));
    questions[0].callbackYes();
    EXPECT_THAT(testPlatform.device().openedUrls, ElementsAre("market://details?id=com.example.glimmerstep"));
}

TEST_F(UserTest, DecorationsAddUpInTheirOwnClub) {
    UserDecoData& decos = user().userDecoData();
    decos.Buy(1);
    decos.Buy(2);
    // Decorations 1 and 2 belong to club 1 and add up to 2 + 5.
    EXPECT_EQ(decos.getBuffValue(1), 7);
    EXPECT_EQ(decos.getBuffValue(2), 0);
}

TEST_F(UserTest, TutorialsAreDueInTableOrder) {
    UserTutorialData& tutorials = user().userTutorialData();
    // Step 4 stands before step 2 in the table, so it is due first despite its higher id.
    EXPECT_EQ(tutorials.getLatestId(), 4);
    tutorials.SetTutorialClear(4);
    EXPECT_FALSE(tutorials.isAllClear());
    tutorials.SetTutorialClear(2);
    EXPECT_TRUE(tutorials.isAllClear());

    // A step of id 0 that is not finished is not the end of them.
    TutorialData::Data saved;
    saved.m_tutorials = {{.m_id = 0, .m_isClear = false}, {.m_id = 5, .m_isClear = true}};
    tutorials.SetData(saved);
    EXPECT_FALSE(tutorials.isAllClear());
    // With no steps saved at all, everything counts as finished.
    tutorials.SetData({});
    EXPECT_TRUE(tutorials.isAllClear());
}

TEST_F(UserTest, FriendsRankByScoreThenByArrival) {
    UserGameSocialData& friends = user().userGameSocialData();
    // The second a adds no second entry.
    for (const char* id : {"a", "b", "c", "a"})
        friends.addUser({.socialId = id});
    for (const char* id : {"c", "b", "stranger"})
        friends.setStageScore(id, 1, 500);

    for (const UserGameSocialData::Data* ranked : friends.usersByStageScore(1))
        heard.push_back(ranked->socialId);
    // Equal scores rank by when the friend was added, not by when the score was set, so b precedes
    // c. Friend a has no score and comes last, and the score of an unknown id is dropped.
    EXPECT_THAT(heard, ElementsAre("b", "c", "a"));
    EXPECT_THAT(friends.stageScoresOf("b"), ElementsAre(Pair(1, 500)));
    EXPECT_THAT(friends.stageScoresOf("stranger"), IsEmpty());
}

} // namespace

} // namespace Glimmerstep
