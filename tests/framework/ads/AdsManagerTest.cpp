/*
 * Checks how an ads manager picks a unit from a package and what it tells the caller. A fake unit
 * has its readiness set by hand and counts its load requests. The fixture adds a package, and its
 * show helper collects the callback's answers in results, where each test reads them. A show stays
 * open until its unit reports an end or the unit's object is gone.
 */
#include "framework/ads/AdsManager.h"

#include "tests/support/engine/EngineTest.h"

namespace Zumbrel {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum eAdsShowResult;

class Manager : public AdsManager<Manager> {};

class Unit : public AdsUnit {
public:
    using AdsUnit::report;

    bool isReady = false;
    int requestCount = 0;

    bool isLoaded() const override { return isReady; }
    void request() override { ++requestCount; }
    bool show(AdsCallback callback) override {
        AdsUnit::show(std::move(callback));
        return true;
    }
};

class AdsManagerTest : public EngineTest {
protected:
    Unit& addUnit(int packageUuid) {
        return static_cast<Unit&>(*ads.getUnit(ads.addUnit<Unit>(packageUuid, "a", "u")));
    }
    void show(int packageUuid) {
        ads.show(packageUuid,
                 [this](eAdsShowResult shown, eAdsPlayResult played) { results.emplace_back(shown, played); });
    }

    Manager& ads = Manager::Instance();
    const int package = ads.addPackage();
    std::vector<std::pair<eAdsShowResult, eAdsPlayResult>> results;
};

TEST_F(AdsManagerTest, UnitsTakeTurnsAndThoseNotLoadedAreAskedToLoad) {
    Unit &first = addUnit(package), &second = addUnit(package), &third = addUnit(package);
    second.isReady = third.isReady = true;

    show(package);
    EXPECT_EQ(first.requestCount, 1);
    EXPECT_TRUE(second.isShowing());
    EXPECT_TRUE(ads.isShowing());
    second.report(eAdsPlayResult::Stop);
    // The show ended with Stop, so this later Done must not reach the callback: results holds one
    // pair.
    second.report(eAdsPlayResult::Done);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_THAT(results, ElementsAre(Pair(Show, eAdsPlayResult::Stop)));

    // The turn goes on after second, so third is taken before first is reached and asked again.
    show(package);
    EXPECT_TRUE(third.isShowing());
    EXPECT_EQ(first.requestCount, 1);
}

TEST_F(AdsManagerTest, AShowThatCannotStartSaysWhy) {
    Unit& unit = addUnit(package);
    // This ready unit sits in package 99 and must not be borrowed for the fixture's package.
    addUnit(99).isReady = true;

    show(package);
    show(unit.uuid());
    testPlatform.device().isInternetReachable = false;
    show(package);
    // A null callback has to be tolerated, and it adds nothing to results.
    ads.show(package, nullptr);

    constexpr auto kNone = eAdsPlayResult::None;
    EXPECT_THAT(results,
                ElementsAre(Pair(Exhausted, kNone), Pair(InvalidPackage, kNone), Pair(InternetNotRechable, kNone)));
    EXPECT_EQ(unit.requestCount, 1);
}

TEST_F(AdsManagerTest, AUnitWhoseObjectHasGoneIsPassedOver) {
    Unit& unit = addUnit(package);
    unit.isReady = true;
    show(package);
    EXPECT_TRUE(ads.isShowing());
    unit.object().destroy();
    stepFrames();
    EXPECT_FALSE(ads.isShowing());
    ads.Dispose();
}

TEST_F(AdsManagerTest, IdsRepeatAfterASecondInitializeUnlessEverythingWasDisposed) {
    // Numbering starts afresh while the fixture's package is still held, so the next id clashes.
    ads.initialize(false);
    EXPECT_THROW(ads.addPackage(), std::invalid_argument);
    ads.Dispose();
    ads.initialize(false);
    EXPECT_EQ(ads.addPackage(), 1);
}

} // namespace
} // namespace Zumbrel
