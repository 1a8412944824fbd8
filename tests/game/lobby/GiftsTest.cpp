/*
 * Drives the roulette and the hourly gifts through the user interface and compares the screen with
 * the wallet, the user's data and the scheduled notifications. The roulette fixture starts
 * unbooted, so that a test can replace tables first; start() then boots, reaches the lobby and
 * opens the window. After that the tests combine open(), spin() and close() with changes of the
 * clock or restarts, because refills are checked on the next opening. Two tests need no lobby and
 * ask RouletteDraw for a prize directly.
 */
#include "engine/audio/AudioSource.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GeneralTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/foundation/eResource.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/sound/Speaker.h"
#include "game/lobby/roulette/RouletteDraw.h"
#include "game/ui/shop/eShopString.h"
#include "tests/support/engine/PlayersTimeZone.h"
#include "tests/support/game/GameTest.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace Glimmerstep {
namespace {

using namespace std::chrono_literals;

class RouletteTest : public GameTest {
public:
    RouletteTest() : GameTest(Player::NotBooted) {}

    void start() {
        boot();
        skipLessons();
        goToLobby();
        open();
    }

    void open() {
        windows().openRouletteWindow();
        waitForWindow(eWindow::Roulette);
    }

    void close() {
        press("UIRouletteWindow/Close");
        waitForWindowToClose(eWindow::Roulette);
    }

    // Needs an open window with a spin left, and leaves it open with the reward taken. Stop is not
    // yet available half a second after Run, so this counts on press() to wait for the button.
    void spin() {
        press("UIRouletteWindow/Run");
        press("UIRouletteWindow/Stop");
        takeReward();
    }

    /// The sector whose prize is drawn nearest to the pointer.
    int sectorUnderPointer() {
        // Positions are compared on screen, so the turn of the wheel is included. The distance is
        // only the projection: the result is the id with the smallest one. The table needs at
        // least one row, since std::ranges::min has no result for an empty range.
        const Vec2 pointer = screenPointOf(object("UIRouletteWindow/Pointer"));
        return std::ranges::min(table<RouletteTable>().getIds(), {}, [&](int id) {
            return glm::distance(pointer, screenPointOf(object("Sector" + std::to_string(id) + "/Prize")));
        });
    }

    bool isMarked() { return isShown("Roulette/Mark") || isShown("Handle/Mark"); }

    static bool isHumming() {
        return std::ranges::any_of(SoundManager::Instance().speakers(SoundType::SE), [](const Speaker* speaker) {
            return speaker->resId() == static_cast<int>(eResource::SERouletteRun) && speaker->sound().isPlaying();
        });
    }
};

TEST_F(RouletteTest, ThePrizeIsTheOneUnderThePointer) {
    // The third column is the amount, here equal to the row's id, so sector 5 pays 5 gold and the
    // wallet alone tells which sector was paid.
    replaceTable("Roulette", {"1 1 1 1", "2 1 2 1", "3 1 3 1", "4 1 4 1", "5 1 5 1", "6 1 6 1", "7 1 7 1", "8 1 8 1"});
    start();
    user().userRouletteData().setRouletteCount(12);
    for (int i = 0; i < 12; ++i) {
        setGold(0);
        spin();
        EXPECT_EQ(wallet().Gold(), sectorUnderPointer());
    }
}

TEST_F(RouletteTest, ThreeFreeSpinsAndOneForAnAdvertEachDay) {
    start();
    screenshot("roulette");
    for (int i = 0; i < 3; ++i)
        spin();
    screenshot("roulette_advert");
    press("UIRouletteWindow/Ads");
    answerMessage("Yes");
    watchAdvert();
    spin();
    close();
    open();
    EXPECT_FALSE(isShown("UIRouletteWindow/Run") || isShown("UIRouletteWindow/Ads"));
    screenshot("roulette_done");

    close();
    // Twenty-five hours contain a noon whatever the time of day, so a refill is due.
    wallClock().advance(25h);
    open();
    spin();
    EXPECT_EQ(textOf("SpinsLeft"), "Free spins left: 2");
}

TEST_F(RouletteTest, ASpinPaidForWithAnAdvertWaitsUntilItIsSpun) {
    start();
    user().userRouletteData().setRouletteCount(0);
    close();
    open();
    press("UIRouletteWindow/Ads");
    answerMessage("Yes");
    watchAdvert();
    close();
    open();
    EXPECT_TRUE(isShown("UIRouletteWindow/Run"));
    close();
    EXPECT_TRUE(isMarked());

    quitAndRestart(1min);
    goToLobby();
    open();
    spin();
    EXPECT_FALSE(isShown("UIRouletteWindow/Run") || isShown("UIRouletteWindow/Ads"));
    // The spins come back at noon (RouletteTime 720), which may be later today.
    EXPECT_EQ(textOf("UIRouletteWindow/ComeBack"), StringHelper::get(eShopString::ComeBackAt, "12:00"));
    screenshot("roulette-come-back");
    close();
    EXPECT_FALSE(isMarked());
}

// The spins come back at noon (RouletteTime 720).
TEST_F(RouletteTest, TheFreeSpinsComeBackAtTheirTimeEveryDay) {
    const std::chrono::local_days day{2026y / 6 / 10};
    wallClock().set(day + 10h);
    start();
    close();
    const int spinsADay = tables().getCommonIntValue(eCommon::RouletteCount);
    // Expects a full count and spends all of it, so the next call can pass only if a refill came
    // in between.
    const auto spinAll = [&] {
        open();
        EXPECT_EQ(user().userRouletteData().rouletteCount(), spinsADay);
        for (int i = 0; i < spinsADay; ++i)
            spin();
        close();
    };
    spinAll();
    wallClock().set(day + std::chrono::days(1) + 11h);
    spinAll();
    wallClock().set(day + std::chrono::days(1) + 12h);
    spinAll();

    // Set forward, then back: the spins come back at the next noon, and not before.
    wallClock().set(day + std::chrono::days(5) + 12h);
    spinAll();
    wallClock().set(day + std::chrono::days(2) + 11h);
    open();
    EXPECT_EQ(user().userRouletteData().rouletteCount(), 0);
    close();
    wallClock().set(day + std::chrono::days(2) + 12h);
    spinAll();
    // Half an hour back from a noon whose spins are already spent. That gives nothing, and the
    // next noon is 30 minutes ahead, which the delay of the notification below has to match.
    wallClock().set(day + std::chrono::days(2) + 11h + 30min);
    open();
    EXPECT_EQ(user().userRouletteData().rouletteCount(), 0);
    close();

    stayAway(1s);
    const auto& scheduled = testPlatform.outside().notifications;
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_GT(scheduled[0].delay, 29min) << "until noon";
    EXPECT_LE(scheduled[0].delay, 30min);
}

// The spins come back at noon (RouletteTime 720). Berlin kept a clock 53 min 28 s ahead of universal time until 1893;
// the end of the clock's range is at one in the morning there.
TEST_F(RouletteTest, AClockSetBackGivesNoSpinsBeforeTheirTimeInAnyYear) {
    using std::chrono::local_days;
    const PlayersTimeZone zone("Europe/Berlin");
    const local_days june10{2026y / 6 / 10};
    // The spins are used up at `spent`, the clock moves to `later`, where none may appear, and
    // `refill` is the first moment they are due. In the first case these are 10 June 13:00, 3 June
    // 13:00 and 4 June 12:00. Without a `refill` that last step is skipped.
    const struct {
        const char* name;
        LocalTime spent, later;
        std::optional<LocalTime> refill;
    } clocks[] = {
        {"a week back", june10 + 13h, june10 - std::chrono::days(7) + 13h, june10 - std::chrono::days(6) + 12h},
        {"1890", local_days(1890y / 6 / 10) + 13h, local_days(1890y / 6 / 10) + 14h, local_days(1890y / 6 / 11) + 12h},
        {"2262", local_days(2262y / 4 / 11) + 13h, local_days(2262y / 4 / 11) + 14h, local_days(2262y / 4 / 12) + 12h},
        {"past the end", local_days(12000y / 1 / 1) + 13h, local_days(13000y / 1 / 1) + 13h, std::nullopt},
    };
    const auto spinsOnOpening = [&] {
        open();
        const int spins = user().userRouletteData().rouletteCount();
        close();
        return spins;
    };
    start();
    close();
    const int spinsADay = tables().getCommonIntValue(eCommon::RouletteCount);
    for (const auto& [name, spent, later, refill] : clocks) {
        SCOPED_TRACE(name);
        wallClock().set(spent);
        // The result is dropped on purpose: this opening takes up a refill already due at `spent`,
        // which would otherwise undo the zero set next.
        spinsOnOpening();
        user().userRouletteData().setRouletteCount(0);
        EXPECT_EQ(spinsOnOpening(), 0);
        wallClock().set(later);
        EXPECT_EQ(spinsOnOpening(), 0);
        // Opened a second time, because the first opening after the change must not prepare a
        // refill for the next one either.
        EXPECT_EQ(spinsOnOpening(), 0);
        if (!refill)
            continue;
        wallClock().set(*refill - 1s);
        EXPECT_EQ(spinsOnOpening(), 0);
        wallClock().set(*refill);
        EXPECT_EQ(spinsOnOpening(), spinsADay);
    }
}

TEST_F(RouletteTest, ClosingInMidSpinForfeitsTheSpinAndEndsItsSound) {
    start();
    press("UIRouletteWindow/Run");
    runFor(0.5f);
    EXPECT_TRUE(isHumming());
    EXPECT_FALSE(canPress(object("UIRouletteWindow/Stop")));
    close();
    runFor(5);
    EXPECT_FALSE(isHumming());
    EXPECT_FALSE(isWindowOpen(eWindow::AcquireItem));
    EXPECT_EQ(user().userRouletteData().rouletteCount(), 2);
}

// A spin is paid for with its prize, so that a kill while the wheel turns takes neither.
TEST_F(RouletteTest, AGameKilledInMidSpinKeepsTheSpin) {
    start();
    const int spins = user().userRouletteData().rouletteCount();
    const BigInt gold = wallet().Gold();
    press("UIRouletteWindow/Run");
    runFor(0.5f);
    // The label already counts the spin as used, while the stored count is unchanged until the
    // prize is paid, so the restart brings back all of `spins`.
    EXPECT_EQ(textOf("SpinsLeft"), fmt::format("Free spins left: {}", spins - 1));
    killAndRestart();
    EXPECT_EQ(user().userRouletteData().rouletteCount(), spins);
    EXPECT_EQ(wallet().Gold(), gold);
}

TEST_F(RouletteTest, ASurpriseSectorPaysAnotherSectorsPrizeWithABonus) {
    // Rows 1 and 2 are surprises, so the prize for sector 1 has to come from row 3 with its amount
    // of 10. A bonus of 1 to 3 makes that 11, 12 or 13. The set is sorted and drops repeats, so
    // ElementsAre can list them in order.
    replaceTable("Roulette", {"1 8 1 50", "2 8 1 50", "3 2 10 1"});
    boot();
    std::set<int> counts;
    for (int i = 0; i < 200; ++i)
        counts.insert(RouletteDraw::prizeOf(1).value().itemCount);
    EXPECT_THAT(counts, testing::ElementsAre(11, 12, 13));
}

TEST_F(RouletteTest, AWheelOfSurprisesAloneIsAnErrorAndNoLoop) {
    // Only the last column of row 3 differs from the test before: 0 in place of 1 takes it out of
    // the draw. With nothing but surprises left, prizeOf() has to return an empty result instead
    // of drawing again for ever.
    replaceTable("Roulette", {"1 8 1 50", "2 8 1 50", "3 2 10 0"});
    boot();
    EXPECT_FALSE(RouletteDraw::prizeOf(1));
    expectError("no prize");
}

class MoreGamesTest : public GameTest {
public:
    using GameTest::GameTest;

    void open() {
        goToLobby();
        windows().openMoreGamesWindow();
        waitForWindow(eWindow::MoreGames);
    }
};

TEST_F(MoreGamesTest, AVisitGivesOneGiftAnHourEvenAcrossARestart) {
    open();
    press("Game1");
    takeReward();
    // Accepts 59:50 to 59:59, which leaves some seconds between taking the gift and reading the
    // label.
    EXPECT_THAT(textOf("Game1/RemainTime"), testing::StartsWith("59:5"));
    screenshot("moregames");

    // The wait is stored with the gift, so that even a kill keeps it.
    killAndRestart(30min);
    open();
    EXPECT_THAT(textOf("Game1/RemainTime"), testing::StartsWith("29:"));
    for (const char* entry : {"Game1", "Game100"}) {
        press(entry);
        EXPECT_FALSE(isWindowOpen(eWindow::AcquireItem));
    }
    EXPECT_EQ(testPlatform.device().openedUrls.back(), "https://play.example.com/halvoric");

    // 30 and 31 minutes add up to more than the hour, so the gift is due again.
    quitAndRestart(31min);
    open();
    press("Game1");
    takeReward();
}

class HiddenGamesTest : public MoreGamesTest {
public:
    HiddenGamesTest() : MoreGamesTest(Player::NotBooted) {}
};

TEST_F(HiddenGamesTest, AnInactiveEntryOrOneWithoutAPageIsNotListed) {
    // Row 1 has 0 in the sixth column and row 2 has no page in the seventh. Row 3 has both, so it
    // alone is listed.
    replaceTable("MoreGames",
                 {"1 null 0 1 0 0 https://a null", "2 null 0 2 0 1 null null", "3 null 0 3 0 1 https://c null"});
    boot();
    skipLessons();
    open();
    EXPECT_FALSE(isShown("Game1") || isShown("Game2"));
    EXPECT_TRUE(isShown("Game3"));
}

} // namespace
} // namespace Glimmerstep
