/*
 * Checks the timed works of the running game: heart recharge, the gold that dancers earn, the gold
 * boost and the cool-downs. The tests move time in two ways, by running frames with runFor() or
 * runUntil() and by restarting the game after a stretch away, and then compare the wallet, the
 * club's gold box and the works that the manager still holds. Intervals and limits are read from
 * the tables, so most expectations follow the content. Works are looked up again after a restart,
 * since an earlier pointer belongs to the game that ended.
 */
#include "framework/core/Culture.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/eAdsSystem.h"
#include "tests/support/engine/PlayersTimeZone.h"
#include "tests/support/game/ShellTest.h"

namespace Glimmerstep {
namespace {

using namespace std::chrono_literals;

class GameSchedulerTest : public ShellTest {
protected:
    static GameSchedulerManager& works() { return GameSchedulerManager::Instance(); }
    static std::chrono::seconds common(eCommon id) { return std::chrono::seconds(tables().getCommonIntValue(id)); }
    // Null while no recharge is running, which is so when the hearts are at their limit.
    static const ScheduleWork* heartWork() {
        return works().GetScheduleWork(eScheduler::Common, eCommon::HeartChargeInterval);
    }
    static const DancerRow& dancer() { return *tableRow<DancerRow>(1); }
    static BigInt boxGold() { return user().userClubData().GetCurrentGold(dancer().ClubIdx); }

    // Members are initialized after the base class, so the tables have to be loaded by the time
    // the ShellTest part is built.
    const std::chrono::seconds heartInterval = common(eCommon::HeartChargeInterval);
    const int heartLimit = tables().getCommonIntValue(eCommon::HeartChargeLimit);
};

TEST_F(GameSchedulerTest, HeartsRechargeAcrossARestartButNotBeyondTheLimit) {
    EXPECT_EQ(heartWork(), nullptr);
    setHearts(1);
    // Two and a half intervals pay two hearts, 1 + 2 = 3. The half left over has to be kept, or
    // the half interval run next would not bring the fourth.
    quitAndRestart(2 * heartInterval + heartInterval / 2);
    EXPECT_EQ(wallet().Heart(), 3);
    runFor(static_cast<float>(heartInterval.count()) / 2);
    EXPECT_EQ(wallet().Heart(), 4);

    quitAndRestart(std::chrono::years(200));
    EXPECT_EQ(wallet().Heart(), heartLimit);
    EXPECT_EQ(heartWork(), nullptr);
}

// Berlin's clock goes from 02:00 to 03:00 on 28 March 2027 (01:00 UTC), and from 03:00 back to 02:00 on 31 October
// 2027 (01:00 UTC). Neither is time that the player waited.
TEST_F(GameSchedulerTest, HeartsRechargeForTheTimeThatPassedWhateverTheClockShows) {
    using std::chrono::sys_days;
    const PlayersTimeZone zone("Europe/Berlin");
    const DateTime spring = sys_days(2027y / 3 / 28) + 1h;
    const DateTime autumn = sys_days(2027y / 10 / 31) + 1h;

    // The 100 s away cross the change, so the clock face moves by 3700 s. Only the 100 s may
    // count.
    wallClock().set(spring - 60s);
    setHearts(1);
    quitAndRestart(100s);
    EXPECT_EQ(wallet().Heart(), 1) << "into summer time";
    // Together with the 100 s before, this is exactly one interval, so the first stretch must not
    // have been lost either.
    quitAndRestart(heartInterval - 100s);
    EXPECT_EQ(wallet().Heart(), 2);

    // Full hearts end the running recharge, and the frames let it go, so the next one starts at
    // the autumn time.
    setHearts(heartLimit);
    stepFrames(2);
    wallClock().set(autumn - 60s);
    setHearts(1);
    quitAndRestart(heartInterval);
    EXPECT_EQ(wallet().Heart(), 2) << "out of summer time";

    // The start now lies in the future. No heart is taken away, and the wait begins again from the
    // new time, so one interval is enough for the next heart instead of a day more.
    quitAndRestart(-24h);
    EXPECT_EQ(wallet().Heart(), 2) << "a clock set back a day";
    runFor(static_cast<float>(heartInterval.count()));
    EXPECT_EQ(wallet().Heart(), 3);
}

TEST_F(GameSchedulerTest, AStartSavedWithoutItsOffsetIsATimeOnThePlayersClock) {
    const PlayersTimeZone zone("Europe/Berlin");
    setHearts(1);
    // Row 15 of the Common kind is the work that heartWork() finds after the restart. Its start
    // has no offset and is read as 01:58:20+01:00, winter time, which is 00:58:20 UTC.
    UserSerialize().SetData<ScheduleWorkData>({{{15, "2027-03-28T01:58:20", eScheduler::Common}}});
    wallClock().set(std::chrono::sys_days(2027y / 3 / 28) + 1h); // 03:00 in summer time, 100 s later.
    killAndRestart();
    EXPECT_EQ(wallet().Heart(), 1);
    EXPECT_EQ(Culture::formatInvariantDateTime(heartWork()->StartTime()), "2027-03-28T01:58:20+01:00");
}

TEST_F(GameSchedulerTest, AHeartRechargedBeforeAKillIsNotRechargedAgain) {
    setHearts(1);
    quitAndRestart(0s);
    runFor(static_cast<float>(heartInterval.count()) + 1);
    ASSERT_EQ(wallet().Heart(), 2);
    // Copied before the kill, because the work itself does not outlast it.
    const TimeSpan remaining = heartWork()->RemainingTime();
    // The new heart and the moved start must both be stored by now. With the old start, a whole
    // interval would be due once more.
    killAndRestart();
    EXPECT_EQ(wallet().Heart(), 2);
    ASSERT_NE(heartWork(), nullptr);
    // Less the few seconds that the start takes.
    EXPECT_NEAR(std::chrono::duration<double>(heartWork()->RemainingTime() - remaining).count(), 0, 5);
}

TEST_F(GameSchedulerTest, RechargeStartsAgainInTheFrameInWhichItEnded) {
    setHearts(1);
    // No frame runs between these calls, so the ended recharge may still be in the list when the
    // next one is asked for, and must not stand in its way.
    setHearts(heartLimit);
    setHearts(heartLimit - 1);
    stepFrames(3);
    EXPECT_NE(heartWork(), nullptr);
}

TEST_F(GameSchedulerTest, DancersFillTheirBoxWhileTheGameRunsAndNotWhileItIsAway) {
    const DecoRow deco = *tables().getDecoRowsByClub(dancer().ClubIdx).front();
    user().userDecoData().Buy(deco.id);
    int effects = 0;
    works().dancerEarned.connect(listener, [&](const DancerRow&) { ++effects; });
    // Empties the box, so that the sum below counts only the two earnings that follow.
    user().CollectAllGold();
    ASSERT_TRUE(runUntil([&] { return effects == 2; }));
    EXPECT_EQ(boxGold(), (dancer().CollectGold + deco.Rate) * 2);

    // Adds a whole box on top of what is there, so it is full in any case. A full box takes no
    // earnings, and dancerEarned stays silent.
    user().userClubData().IncreaseGold(dancer().ClubIdx, user().userClubData().GetCurrentMaxGold(dancer().ClubIdx));
    runFor(2.0f * static_cast<float>(dancer().CollectInterval));
    EXPECT_EQ(effects, 2);

    user().CollectAllGold();
    quitAndRestart(24h);
    // Not exactly zero, since the start takes a few seconds in which a dancer may earn once.
    EXPECT_LE(boxGold(), dancer().CollectGold + deco.Rate);
}

TEST_F(GameSchedulerTest, ABoostSpeedsTheDancersUpUntilItEnds) {
    const auto speed = [] { return works().GetScheduleWork(eScheduler::Dancer, dancer().id)->Speed(); };
    bool hasEnded = false;
    works().goldBoostEnded.connect(listener, [&] { hasEnded = true; });
    wallet().setIsGoldBoosting(true);
    works().CreateGoldBoostScheduleWork(wallClock().now());
    // Stops shortly before the boost runs out, while the higher speed still applies.
    runFor(static_cast<float>(common(eCommon::GoldBoostTime).count()) * 0.9f);
    EXPECT_EQ(speed(), tableRow<AdsSystemRow>(eAdsSystem::GoldBoost)->itemCount);

    ASSERT_TRUE(runUntil([&] { return hasEnded; }));
    EXPECT_EQ(speed(), 1);
    EXPECT_FALSE(wallet().isGoldBoosting());
}

TEST_F(GameSchedulerTest, ARestartEndsABoostAndKeepsTheCoolDowns) {
    works().CreateGoldBoostScheduleWork(wallClock().now());
    works().CreateGoldBoostIntervalScheduleWork(wallClock().now());
    works().CreateMoreGameScheduleWork(*tableRow<MoreGamesRow>(2), wallClock().now());
    // The boost itself is not restored, but the two cool-downs are, with the time away counted in.
    quitAndRestart(60s);
    EXPECT_EQ(works().GetScheduleWork(eScheduler::Common, eCommon::GoldBoostTime), nullptr);
    EXPECT_GE(works().GetScheduleWork(eScheduler::GoldBoost, eAdsSystem::GoldBoost)->ElapsedTime(), 60s);
    EXPECT_GE(works().GetScheduleWork(eScheduler::MoreGames, 2)->ElapsedTime(), 60s);

    quitAndRestart(24h);
    EXPECT_EQ(works().GetScheduleWorkCount(eScheduler::GoldBoost), 0);
    EXPECT_EQ(works().GetScheduleWorkCount(eScheduler::MoreGames), 0);
}

TEST_F(GameSchedulerTest, ASavedWorkOfARowThatIsGoneIsSkipped) {
    setHearts(0);
    // The unknown row 777 comes first, so skipping it must not stop the reading before the heart
    // recharge behind it.
    UserSerialize().SetData<ScheduleWorkData>(
        {{{777, "2020-01-01T00:00:00", eScheduler::MoreGames}, {15, "2020-01-01T00:00:00", eScheduler::Common}}});
    killAndRestart();
    EXPECT_EQ(wallet().Heart(), heartLimit);
}

} // namespace
} // namespace Glimmerstep
