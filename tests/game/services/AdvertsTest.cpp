/*
 * Shows adverts through GameAdsManager and checks what the caller is told, what the player reads
 * and when the next advert may come. The fixture collects the answers in results, in the order
 * they arrive, while the screens play the part of the advert on the display and the gates in
 * outside make loading or showing fail, stall or go unanswered. An answer to a finished advert
 * comes a frame after its close, so watch() steps one. The last tests follow a gift that flies
 * across the screen and offers an advert of its own.
 */
#include "engine/ui/Canvas.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/services/ads/AdMob.h"
#include "game/services/ads/AdsMoveObject.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/services/ads/OtherNetworks.h"
#include "tests/game/services/ServicesTest.h"

namespace Glimmerstep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr eAdsSystem kRewarded = eAdsSystem::ShopGold;
constexpr eAdsSystem kInterstitial = eAdsSystem::AdsByPlayCount;

class AdvertsTest : public ServicesTest {
protected:
    static GameAdsManager& ads() { return GameAdsManager::Instance(); }

    void show(eAdsSystem type) {
        // Every answer is kept, including the false of a show that is refused, so the length of
        // results also reveals an answer that is missing or given twice.
        ads().showAds(type, [this](bool isDone) { results.push_back(isDone); });
    }
    void watch() {
        // Accepting only closes the advert. The callback runs in the frame that follows.
        screens.accept();
        stepFrames();
    }
    /// Lets one interval of a placement's timer pass in a second.
    void hurry(eAdsSystem type) {
        const auto interval = static_cast<float>(tableRow<AdsSystemRow>(type)->intervalTime);
        // The timer runs as many times faster as the interval has seconds. With an interval of
        // 300, the 1.1 seconds below count as 330: past the first end and well short of the
        // second.
        GameSchedulerManager::Instance().SetSpeed(eScheduler::Ads, type, interval);
        runFor(1.1f);
    }

    std::vector<bool> results;
};

TEST_F(AdvertsTest, AWatchedAdvertAnswersInTheFrameAfterItsCloseAndBlocksOthersUntilThen) {
    show(kRewarded);
    EXPECT_EQ(screens.open, Screen::Rewarded);
    EXPECT_EQ(outside.events.back(), (Testing::OutsideServices::Event{"EventAds", {{"ParameterAds", "ShopGold"}}}));
    // Refused at once and without a message, because the rewarded advert is still open.
    show(kInterstitial);
    EXPECT_THAT(results, ElementsAre(false));

    screens.accept();
    // The advert has gone from the screen but its answer is still due, and for that one frame it
    // keeps others out.
    EXPECT_FALSE(ads().isClosed());
    EXPECT_TRUE(ads().isShowing());
    stepFrames();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_TRUE(ads().isClosed());
    EXPECT_FALSE(ads().isShowing());
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(AdvertsTest, ClosingEarlyForfeitsARewardButCompletesAnInterstitial) {
    show(kRewarded);
    watch();
    for (const eAdsSystem type : {kRewarded, kInterstitial, kInterstitial}) {
        show(type);
        screens.dismiss();
        stepFrames();
    }
    // The watched advert gives true and the rewarded one that was dismissed gives false. Both
    // interstitials count as done although they were dismissed, and only the lost reward is
    // explained.
    EXPECT_THAT(results, ElementsAre(true, false, true, true));
    EXPECT_THAT(takeMessages(), says(eString::MsgAdsNoStop));
}

TEST_F(AdvertsTest, OnlyARewardedPlacementExplainsThatThePlayerIsOffline) {
    setOnline(false);
    show(kInterstitial);
    show(kRewarded);
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_THAT(takeMessages(), says(eString::MsgNotConnectNetWork));
    EXPECT_FALSE(ads().isShowing());
}

TEST_F(AdvertsTest, AnAdvertThatFailsToShowAnswersOnceAndTheNextOneWorks) {
    outside.advertShow.fail();
    show(kInterstitial);
    show(kRewarded);
    // More frames than an answer needs, so that a second answer for the same show would turn up in
    // results.
    stepFrames(3);
    EXPECT_THAT(takeMessages(), says(eString::MsgAdsLoading));

    outside.advertShow.resume();
    show(kRewarded);
    watch();
    EXPECT_THAT(results, ElementsAre(false, false, true));
}

TEST_F(AdvertsTest, AFailedReloadLeavesTheResultAloneAndIsTriedAgainByTheNextShow) {
    for (const eAdsSystem type : {kInterstitial, kRewarded}) {
        results.clear();
        show(type);
        // Set after the advert is on the screen, so it meets only the load that prepares the next
        // one. The advert being watched still answers true.
        outside.advertLoad.fail();
        watch();
        EXPECT_THAT(results, ElementsAre(true));

        // With loads left hanging, the first show starts one and the second finds it under way, so
        // the count goes up by one and not by two. Both shows answer false.
        outside.advertLoad.stall();
        const int loadCount = outside.advertLoad.callCount();
        show(type);
        show(type);
        EXPECT_EQ(outside.advertLoad.callCount(), loadCount + 1);
        outside.advertLoad.resume();
        show(type);
        watch();
        EXPECT_THAT(results, ElementsAre(true, false, false, true));
    }
    EXPECT_THAT(takeMessages(), testing::Each(StringHelper::get(eString::MsgAdsLoading)));
}

TEST_F(AdvertsTest, AShowThatTheNetworkNeverAnswersFailsInAFewSecondsAndTheNextOneWorks) {
    // Stalled, the show is answered late, after resume(). Dropped, it is not answered at all. The
    // time limit must end both in the same way.
    for (const auto leave : {&Testing::Gate::stall, &Testing::Gate::drop}) {
        results.clear();
        (outside.advertShow.*leave)();
        show(kRewarded);
        runFor(AdMobFullScreen::kOpenSeconds - 1);
        EXPECT_TRUE(ads().isShowing());
        // Half a second past the limit, counting the time already run.
        runFor(1.5f);
        EXPECT_FALSE(ads().isShowing());
        EXPECT_THAT(takeMessages(), says(eString::MsgAdsLoading));

        outside.advertShow.resume();
        stepFrames();
        // The show was given up before this, so an advert that becomes ready now must not open
        // without anybody waiting for it.
        EXPECT_EQ(screens.open, Screen::None) << "a late answer has no say";
        show(kRewarded);
        watch();
        EXPECT_THAT(results, ElementsAre(false, true));
    }
}

TEST_F(AdvertsTest, BackInFrontAShowThatNeverOpenedFailsAndOneOnTheScreenIsWaitedFor) {
    outside.advertShow.stall();
    show(kInterstitial);
    runFor(1);
    stayAway(std::chrono::minutes(1));
    // After a return a show that has not opened gets only this short time, and not the rest of
    // kOpenSeconds.
    runFor(ServiceWait::kAfterReturn + 0.5f);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(ads().isShowing());

    outside.advertShow.resume();
    show(kRewarded);
    stayAway(std::chrono::minutes(1));
    // Longer than the limit for opening, which no longer applies once the advert is on the screen.
    runFor(AdMobFullScreen::kOpenSeconds + 1);
    EXPECT_TRUE(ads().isShowing());
    watch();
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdvertsTest, ACallbackThatThrowsBlocksNoLaterAdvert) {
    ads().showAds(kRewarded, [](bool) { throw std::runtime_error("broken"); });
    watch();
    // The exception is reported as an error, which has to be accounted for here. The show counts
    // as over all the same, or later adverts would stay blocked.
    expectError("broken");
    EXPECT_FALSE(ads().isShowing());
}

TEST_F(AdvertsTest, BuyingAdvertsOffLeavesOnlyTheRewardedOnesForGood) {
    ads().showBanner();
    EXPECT_TRUE(screens.isBannerVisible);
    ads().noAds();
    ads().showBanner();
    EXPECT_FALSE(screens.isBannerVisible);

    // Cleared so that the list holds only what the new run asks for: three adverts and no banner.
    outside.advertRequests.clear();
    killAndRestart();
    // The restart puts the game's own screens back, so they have to be taken over again.
    takeOverScreens();
    EXPECT_THAT(outside.advertRequests,
                AllOf(testing::SizeIs(3), testing::Not(Contains(testing::HasSubstr("banner")))));
    show(kInterstitial);
    show(kRewarded);
    watch();
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdvertsTest, EverySecondStageBringsAnInterstitialUntilChanceTakesOver) {
    // Plays one stage per character, with A for an advert and - for none. An advert is watched at
    // once, since an open one would block the next.
    const auto play = [&](int count) {
        std::string shown;
        while (std::ssize(shown) < count) {
            ++user().userVolatileData().stagePlayCount;
            ads().showInterstitialByStagePlayCount();
            shown += ads().isShowing() ? 'A' : '-';
            if (ads().isShowing())
                watch();
        }
        return shown;
    };
    clearStages(28);
    EXPECT_EQ(play(6), "-A-A-A");
    clearStages(29);
    // From 29 cleared stages on, adverts may follow each other directly, which the strict turn of
    // two never gives. Three plays in a row without one must still not happen.
    EXPECT_THAT(play(60), AllOf(testing::HasSubstr("AA"), testing::Not(testing::HasSubstr("---"))));
}

TEST_F(AdvertsTest, TheTimedInterstitialInterruptsOnlyTheLobbyAndTheMap) {
    hurry(eAdsSystem::AdsInterstitialBySeconds);
    EXPECT_EQ(screens.open, Screen::None);

    // The scene object alone is enough: the manager asks which scene is current, and the next
    // interval then opens the interstitial.
    scenes().setCurrentScene(world().create(eScene::WorldMap).setActive(false).add<Scene>());
    hurry(eAdsSystem::AdsInterstitialBySeconds);
    EXPECT_EQ(screens.open, Screen::Interstitial);
    EXPECT_TRUE(ads().isShowAdsLobbyBySecond());
}

TEST_F(AdvertsTest, TheRouletteIsRefilledOnceADay) {
    UserRouletteData& roulette = user().userRouletteData();
    // The coming midnight plus the minutes of RouletteTime.
    const DateTime refill = std::chrono::floor<std::chrono::days>(wallClock().now()) + 24h +
                            std::chrono::minutes(tables().getCommonIntValue(eCommon::RouletteTime));
    // Brings the roulette up to date first, so that the changes below are not undone by a refill
    // that was already due.
    ads().checkUpdateAdsRoulette();
    roulette.setRouletteCount(0);
    roulette.setIsShowAdsRoulette(true);

    wallClock().set(refill - 1s);
    ads().checkUpdateAdsRoulette();
    EXPECT_EQ(roulette.rouletteCount(), 0);

    wallClock().set(refill + 1s);
    ads().checkUpdateAdsRoulette();
    EXPECT_EQ(roulette.rouletteCount(), tables().getCommonIntValue(eCommon::RouletteCount));
    EXPECT_FALSE(roulette.isShowAdsRoulette());
    // Holds the next time to refill: a day after the time that was due, and not a day after the
    // check, which came a second later.
    EXPECT_EQ(roulette.lastRouletteDay(), refill + 24h);
}

TEST_F(AdvertsTest, AUnitOfAnotherNetworkNeverShows) {
    const int package = ads().addPackage();
    ads().addUnit<AdAppLovinReward>(package, "app", "unit");
    // Here true stands for Exhausted, meaning that the package had no unit that could show.
    ads().show(package, [this](eAdsShowResult shown, auto) { results.push_back(shown == eAdsShowResult::Exhausted); });
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(hasLogged("Ads Request AppLovin, Reward"));
}

TEST_F(AdvertsTest, TheDrawnCardAnswersAndARunMayEndBeneathIt) {
    // Without taking the screens over again, the game draws its own card for an advert, and
    // watchAdvert() answers that card.
    killAndRestart();
    ads().showBanner();
    show(kRewarded);
    watchAdvert();
    show(kRewarded);
    // Ends the run with the second card open. Its callback is not called, so results still holds
    // the one answer, and the banner is gone too.
    killAndRestart();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(isShown("AdBanner"));
}

class FlyingGiftTest : public AdvertsTest {
protected:
    FlyingGiftTest() {
        Object& canvas = world().create("Sky");
        canvas.add<Canvas>(Sorting{SortingLayer::UI, 100});
        gift = world().instantiate(AdsMoveObject::build, "Gift", &canvas).get<AdsMoveObject>();
        gift->initialize();
        ads().initializeAdsMoveObject(true);
    }

    Vec2 position() { return screenPointOf(object("AdsMoveBtn")); }

    // Read from the tables when the fixture is built, which is before the constructor body sends
    // the gift off.
    const float flightTime = tables().getCommonFloatValue(eCommon::AdsMoveObjectSpeed);
    Ref<AdsMoveObject> gift;
};

TEST_F(FlyingGiftTest, ItCrossesTheScreenAndComesBackOnlyWhenItsTimeIsUp) {
    EXPECT_LT(position().x, 0);
    runFor(flightTime - 0.1f);
    EXPECT_GT(position().x, 720);
    runFor(0.2f);
    // Another call right after the flight must not bring the gift back. Only its own timer does
    // that.
    ads().initializeAdsMoveObject(true);
    EXPECT_FALSE(isShown("AdsMoveBtn"));

    hurry(eAdsSystem::MoveObject);
    EXPECT_TRUE(gift->isMoving());
}

TEST_F(FlyingGiftTest, ItWaitsForItsAdvertAndFliesOnUnlessThatWasWatched) {
    runFor(flightTime / 2);
    screenshot("service_gift");
    click(position());
    // Taken right after the click. The gift has to stay at this spot for as long as its advert is
    // open.
    const Vec2 caughtAt = position();
    runFor(1);
    EXPECT_EQ(position(), caughtAt);
    screens.dismiss();
    // Dismissing the advert forfeits the reward and opens a message. Once that is answered, the
    // gift flies on from where it was caught.
    answerMessage("Ok");
    EXPECT_GT(position().x, caughtAt.x);

    click(position());
    watch();
    takeReward();
    // A watched advert ends the flight early, and the next one again waits for the timer.
    EXPECT_FALSE(gift->isMoving());
    hurry(eAdsSystem::MoveObject);
    EXPECT_TRUE(gift->isMoving());
}

} // namespace
} // namespace Glimmerstep
