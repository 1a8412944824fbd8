/*
 * Checks small helpers for random numbers, locale-aware numbers and dates, paths, compression and
 * coupon codes. Random tests copy the game's source and compare the next draw, which shows how
 * many numbers a helper used. Date tests fix the player's time zone first, then build moments from
 * local or universal time and compare them with text that carries its offset. The device's locale
 * and the wall clock are set by hand, so results do not depend on the machine.
 */
#include "framework/core/Culture.h"
#include "framework/core/FileHelper.h"
#include "framework/core/SystemHelper.h"
#include "framework/encoding/Base64.h"
#include "framework/encoding/CouponGenerator.h"
#include "framework/encoding/SharpBZip2.h"
#include "framework/math/ProbabilityHelper.h"
#include "framework/math/SystemRandom.h"
#include "platform/Files.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/PlayersTimeZone.h"
#include "tests/support/platform/RunCommand.h"

#include <limits>

namespace Zumbrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class HelpersTest : public EngineTest {};

TEST_F(HelpersTest, TheShuffleSwapsEachElementWithOneOfTheWholeRange) {
    // The copy yields the same draws as the game's source, so the expected order can be worked out
    // before the shuffle.
    Random twin = randomSource();
    std::string expected = "abcdefgh";
    for (char& letter : expected)
        std::swap(letter, expected[twin.range(0, 8)]);

    std::string letters = "abcdefgh";
    SystemHelper::shuffle(letters);
    EXPECT_EQ(letters, expected);
    // Equal next draws prove that the shuffle took exactly eight numbers, one for each letter.
    EXPECT_EQ(randomSource().next(), twin.next());
}

TEST_F(HelpersTest, TheSelectorFollowsTheWeightsAndNeverPicksAWeightlessEntry) {
    // Weights this small make draws of exactly 0 and exactly the total common.
    for (const float unit : {0.1f, std::numeric_limits<float>::denorm_min()}) {
        ProbabilityHelper::Selector selector;
        // With a total weight of zero there is nothing to choose, and the answer is 0 rather than
        // this entry's id 9.
        selector.add(9, 0);
        EXPECT_EQ(selector.selectId(), 0);

        selector.add(1, unit);
        selector.add(2, 3 * unit);
        std::map<int, int> picks;
        for (int i = 0; i < 4000; ++i)
            ++picks[selector.selectId()];
        EXPECT_THAT(picks, ElementsAre(testing::Key(1), testing::Key(2)));
        // The weights are one and three units, so id 1 should take a quarter of 4000 draws. The
        // margin of 120 is over four standard deviations of about 27.
        EXPECT_NEAR(picks[1], 1000, 120);
    }
}

TEST_F(HelpersTest, SystemRandomStaysInRangeAndLeavesTheGamesSourceAlone) {
    Random twin = randomSource();
    for (int i = 0; i < 100; ++i) {
        // The upper bound of the whole-number range is excluded, so 2 itself must not appear.
        EXPECT_THAT(SystemRandom::range(2), testing::AnyOf(0, 1));
        EXPECT_NEAR(SystemRandom::range(5000.0f, 5002.0f), 5001.0f, 1.0f);
    }
    EXPECT_EQ(randomSource().next(), twin.next());
}

TEST_F(HelpersTest, NumbersAndWeeksFollowTheLocale) {
    // This day is a Friday. Counting from the week that holds 1 January gives week 1, while the
    // German rule leaves it in week 53 of 2026.
    wallClock().set(Culture::requireDateTime("2027-01-01T12:00:00"));
    EXPECT_EQ(SystemHelper::toThousandString(-1200000), "-1,200,000");
    EXPECT_EQ(Culture::groupDigits(1234.56, 1), "1,234.6");
    EXPECT_EQ(Culture::groupDigits(1234.56, 0), "1,235");
    EXPECT_EQ(SystemHelper::getWeekOfYear(), 1);

    testPlatform.device().locale = "de_DE";
    EXPECT_EQ(SystemHelper::toThousandString(1200), "1.200");
    EXPECT_EQ(Culture::groupDigits(1234.56, 1), "1.234,6");
    EXPECT_EQ(SystemHelper::getWeekOfYear(), 53);
}

TEST_F(HelpersTest, DatesAreReadBackInEveryLocale) {
    const PlayersTimeZone zone("Europe/Berlin");
    // Berlin is one hour ahead in March, so this is 20:05:09 in universal time. The clock is set
    // 90 seconds earlier, and each way of writing the moment must give that same distance.
    const DateTime time = fromLocal(std::chrono::local_days(2026y / 3 / 4) + 21h + 5min + 9s);
    wallClock().set(time - 90s);
    // Some of these locales use another calendar or other digits by custom, such as Thai Buddhist
    // years, and neither may leak into stored dates.
    for (const char* locale : {"en_US", "de_DE", "ru_RU", "th_TH", "ja_JP", "ko_KR", "zh_TW", "ar_EG"}) {
        SCOPED_TRACE(locale);
        testPlatform.device().locale = locale;
        EXPECT_EQ(Culture::formatInvariantDateTime(time), "2026-03-04T21:05:09+01:00");
        EXPECT_EQ(SystemHelper::getRemainSecondFromNow("2026-03-04T21:05:09+01:00"), 90);
        EXPECT_EQ(SystemHelper::getRemainSecondFromNow("2026-03-04T20:05:09+00:00"), 90);
        // Saves written before the offset was kept hold the player's clock.
        EXPECT_EQ(SystemHelper::getRemainSecondFromNow("2026-03-04T21:05:09"), 90);
        EXPECT_EQ(SystemHelper::getRemainSecondFromNow(Culture::formatDateTime(time)), 90);
    }
    // Month 13, trailing characters, an oversized year and an offset of 25 hours are refused as a
    // whole instead of being read in part.
    for (const char* text : {"", "soon", "2026-13-04T21:05:09", "2026-03-04T21:05:09x", "999999-03-04T21:05:09",
                             "2026-03-04T21:05:09+01:00x", "2026-03-04T21:05:09+25:00"})
        EXPECT_FALSE(Culture::parseDateTime(text)) << text;
}

// Berlin kept its own mean time, 53 min 28 s ahead of universal time, until April 1893.
TEST_F(HelpersTest, EveryMomentInTheClocksRangeReadsBackAsWritten) {
    using std::chrono::sys_days;
    const PlayersTimeZone zone("Europe/Berlin");
    // 11:06:32 plus the offset of 53:28 gives exactly noon on the local clock, so the offset needs
    // its seconds to be read back exactly.
    const DateTime oldBerlin = sys_days(1890y / 6 / 10) + 11h + 6min + 32s;
    EXPECT_EQ(Culture::formatInvariantDateTime(oldBerlin), "1890-06-10T12:00:00+00:53:28");
    // The date in 2262 lies just past what a signed 64-bit count of nanoseconds since 1970 can
    // hold, so a clock of that kind would overflow here.
    for (const DateTime time :
         {oldBerlin, DateTime(sys_days(2262y / 4 / 12) + 1h), kEarliestDateTime, kLatestDateTime}) {
        const std::string text = Culture::formatInvariantDateTime(time);
        EXPECT_EQ(Culture::requireDateTime(text), time) << text;
    }
    // Written with the offset's minutes alone, as before.
    EXPECT_EQ(Culture::requireDateTime("1890-06-10T12:00:00+00:53"), oldBerlin + 28s);

    const std::int64_t secondsIn2300 = (sys_days(2300y / 1 / 1) - sys_days(1970y / 1 / 1)) / 1s;
    // Seconds beyond the range stop at the earliest or latest moment. The half second is added
    // forwards in time, also for moments before 1970.
    const struct {
        std::int64_t seconds;
        DateTime read;
    } clocks[] = {
        {secondsIn2300, sys_days(2300y / 1 / 1) + 500ms},
        {std::numeric_limits<std::int64_t>::max(), kLatestDateTime},
        {std::numeric_limits<std::int64_t>::min(), kEarliestDateTime},
        {-secondsIn2300, DateTime(std::chrono::seconds(-secondsIn2300)) + 500ms},
    };
    for (const auto& [seconds, read] : clocks)
        EXPECT_EQ(fromSystemClock(seconds, 500'000'000), read) << seconds;
    wallClock().set(kLatestDateTime + std::chrono::years(100));
    EXPECT_EQ(wallClock().now(), kLatestDateTime);
    // The step back starts from the limit, not from the hundred years that were cut off.
    wallClock().advance(-24h);
    EXPECT_EQ(wallClock().now(), kLatestDateTime - 24h);
}

// Berlin's clock goes from 02:00 to 03:00 on 28 March 2027, and from 03:00 back to 02:00 on 31 October 2027.
TEST_F(HelpersTest, TheChangesOfSummerTimeTakeNoTime) {
    const PlayersTimeZone zone("Europe/Berlin");
    const DateTime beforeSpring = fromLocal(std::chrono::local_days(2027y / 3 / 28) + 1h + 59min);
    // 00:59 in universal time is 02:59 at +02:00. Building it from universal time avoids the
    // doubled local hour, where a local time alone would be ambiguous.
    const DateTime beforeAutumn = std::chrono::sys_days(2027y / 10 / 31) + 59min; // The first 02:59 of the two.
    EXPECT_EQ(Culture::formatInvariantDateTime(beforeSpring), "2027-03-28T01:59:00+01:00");
    EXPECT_EQ(Culture::formatInvariantDateTime(beforeAutumn), "2027-10-31T02:59:00+02:00");
    // 01:59:00 plus 100 seconds would be 02:00:40, an hour that does not exist that day, so the
    // clock shows 03:00:40.
    EXPECT_EQ(Culture::formatInvariantDateTime(beforeSpring + 100s), "2027-03-28T03:00:40+02:00");
    EXPECT_EQ(Culture::formatInvariantDateTime(beforeAutumn + 100s), "2027-10-31T02:00:40+01:00");
    // In autumn the later text shows the earlier clock time, 02:00:40 after 02:59:00. The offsets
    // in the text are what keep the two 100 seconds apart.
    for (const DateTime before : {beforeSpring, beforeAutumn}) {
        const std::string text = Culture::formatInvariantDateTime(before);
        EXPECT_EQ(Culture::requireDateTime(Culture::formatInvariantDateTime(before + 100s)) -
                      Culture::requireDateTime(text),
                  100s)
            << text;
    }
}

TEST_F(HelpersTest, TheNextTimeOfDayIsNeverADayTooLate) {
    const PlayersTimeZone zone("Europe/Berlin");
    const auto at = [](std::chrono::local_days day, std::chrono::minutes time) { return fromLocal(day + time); };
    const auto noon = std::chrono::minutes(720);
    const std::chrono::local_days june10{2026y / 6 / 10};
    const std::chrono::local_days spring{2027y / 3 / 28};
    const std::chrono::local_days autumn{2027y / 10 / 31};
    // A time that is exactly noon gives the next day's noon, so the result is strictly later than
    // now. The last two cases cross a clock change and must still land on noon by the local clock.
    const struct {
        DateTime now;
        DateTime next;
    } cases[] = {
        {at(june10, 11h), at(june10, noon)},
        {at(june10, noon), at(june10 + std::chrono::days(1), noon)},
        {at(june10, 23h), at(june10 + std::chrono::days(1), noon)},
        {at(spring - std::chrono::days(1), 13h), at(spring, noon)},
        {at(autumn - std::chrono::days(1), 13h), at(autumn, noon)},
    };
    for (const auto& [now, next] : cases) {
        SCOPED_TRACE(Culture::formatInvariantDateTime(now));
        EXPECT_EQ(Culture::formatInvariantDateTime(SystemHelper::getNextTimeOfDay(now, noon)),
                  Culture::formatInvariantDateTime(next));
    }
    // From 13:00 to noon is 23 hours on the clock, and the repeated hour makes it 24. A full 24
    // hours is therefore right here and does not mean a day was skipped.
    EXPECT_EQ(SystemHelper::getNextTimeOfDay(at(autumn - std::chrono::days(1), 13h), noon) -
                  at(autumn - std::chrono::days(1), 13h),
              24h);
}

TEST_F(HelpersTest, CollectionsAreTracedOnOneLine) {
    SystemHelper::toStr("ids", std::vector{3, 1});
    // The braces in the value must come out unchanged, so traced text may not be used as a format.
    SystemHelper::toStr("stars", std::map<int, std::string>{{1, "{0}"}});
    EXPECT_TRUE(hasLogged("ids : 3 / 1 / "));
    EXPECT_TRUE(hasLogged("stars : 1, {0} / "));
}

TEST_F(HelpersTest, JoinsPathsAndListsAFolder) {
    EXPECT_EQ(FileHelper::combine("a/", "b"), "a/b");
    // A second part that starts at the root replaces the first one instead of being appended.
    EXPECT_EQ(FileHelper::combine("a", "/b"), "/b");
    EXPECT_EQ(FileHelper::combine("a", ""), "a");
    EXPECT_EQ(FileHelper::combine("", "b"), "b");

    const std::string folder = FileHelper::makePersistentDataPath("Stage");
    EXPECT_THAT(FileHelper::getFiles(folder, true), ElementsAre());
    for (const char* name : {"b.txt", "a.json", "a.json.meta", "old/c.json"})
        ASSERT_FALSE(Platform::writeFileAtomically(testPlatform.folder() / "Stage" / name, ""));
    // Names come back sorted, with the excluded ending left out, and the file inside the subfolder
    // old is not listed.
    EXPECT_THAT(FileHelper::getFiles(folder, false, {".meta"}), ElementsAre("a.json", "b.txt"));
    // Only the last ending is cut, so a.json.meta becomes a.json and a.json becomes a.
    EXPECT_THAT(FileHelper::getFiles(folder, true), ElementsAre("a", "a.json", "b"));
}

TEST(CompressionTest, AgreesWithTheBzip2Command) {
    std::string large;
    // At level 3 bzip2 works in blocks of 300,000 bytes, so this text needs more than one block.
    for (Random random; large.size() < 400'000;)
        large += std::to_string(random.next());

    for (const std::string& text : {std::string(), large}) {
        const std::string reference = Testing::runCommand("bzip2 -3", text);
        const SharpBZip2::Bytes compressed = SharpBZip2::Compress(SharpBZip2::Bytes(text.begin(), text.end()));
        // Comparing inside EXPECT_TRUE keeps a failure from printing hundreds of thousands of
        // characters.
        EXPECT_TRUE(std::string(compressed.begin(), compressed.end()) == reference);
        EXPECT_TRUE(SharpBZip2::Decompress(Base64::encode(reference)) == text);
        // Losing the last five bytes cuts into the end of the stream, which must be reported even
        // when the text was empty.
        EXPECT_THROW(SharpBZip2::Decompress(std::span(compressed).first(compressed.size() - 5)), std::runtime_error);
    }
    EXPECT_THROW(SharpBZip2::Decompress(Base64::encode("not compressed")), std::runtime_error);
}

TEST(CouponGeneratorTest, CodesHaveTheirShape) {
    const std::vector<std::string> codes = CouponGenerator::generateCouponUUIDs(300);
    EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), 300u);
    for (const std::string& code : codes) {
        // Codes have twelve characters and do not start with 0. Letters may repeat, but a digit
        // appears at most once.
        EXPECT_THAT(code, testing::MatchesRegex("[A-Z1-9][A-Z0-9]{11}"));
        for (char digit = '0'; digit <= '9'; ++digit)
            EXPECT_LE(std::ranges::count(code, digit), 1) << code;
    }
}

} // namespace
} // namespace Zumbrel
