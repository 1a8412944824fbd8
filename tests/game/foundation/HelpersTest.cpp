/*
 * Checks small helpers that the rest of the game leans on, each test standing alone. The first
 * ones compare plain conversions of amounts and times with the expected text. The later ones need
 * the world: a window tween under a stopped clock, resources and templates looked up by path or
 * id, and the list of flying rewards. Failed lookups return null and leave an error, which
 * expectError checks after each one.
 */
#include "engine/scene/Object.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/ExtentionHelper.h"
#include "game/foundation/ResourceManager.h"
#include "game/foundation/TimeHelper.h"
#include "game/foundation/TweenHelper.h"
#include "game/foundation/pools/GainEventManager.h"
#include "tests/support/foundation/FoundationTest.h"

#include <cmath>

namespace Glimmerstep {
namespace {

using namespace std::chrono_literals;

using HelpersTest = FoundationTest;

TEST_F(HelpersTest, GoldIsAbbreviatedInBothForms) {
    // A BigInt argument is grouped by two digits and a string by three. So 12399 is 1.2399 units
    // of 100 * 100, shown as 1.23 B, or 12.399 units of 1000, shown as 12.39 A. Digits are cut,
    // not rounded. The form by threes shows one decimal after a single whole digit and two after
    // more.
    const std::array<const char*, 3> cases[] = {
        {"0", "0", "0"},
        {"99", "99", "99"},
        {"100", "1.00 A", "100"},
        {"1000", "10.00 A", "1.0 A"},
        {"1299", "12.99 A", "1.2 A"},
        {"12399", "1.23 B", "12.39 A"},
        {"123456", "12.34 B", "123.45 A"},
        {"1234567", "1.23 C", "1.2 B"},
    };
    for (const auto& [amount, byTwos, byThrees] : cases) {
        EXPECT_EQ(BigIntHelper::BigIntToString(BigInt::parse(amount)), byTwos);
        EXPECT_EQ(BigIntHelper::BigIntToString(amount), byThrees);
    }
    // 123456 is 1234.56 units of 100. The fraction is dropped and the whole part gets its comma.
    EXPECT_EQ(BigIntHelper::BigIntToString(BigInt(123456), 2, 0), "1,234 A");
}

TEST_F(HelpersTest, TheSuffixesRunFromAToZZ) {
    // There are 26 single letters and 26 * 26 = 676 pairs, so 702 is the last unit with a suffix.
    // The next one prints the number alone.
    const std::pair<int, const char*> cases[] = {{26, "1.00 Z"},  {27, "1.00 AA"},  {52, "1.00 AZ"},
                                                 {53, "1.00 BA"}, {702, "1.00 ZZ"}, {703, "1.00"}};
    // Each unit is a factor of 100, so unit n is a 1 followed by 2n zeros.
    for (const auto& [unit, text] : cases)
        EXPECT_EQ(BigIntHelper::BigIntToString(BigInt::parse("1" + std::string(2 * unit, '0'))), text);
}

TEST_F(HelpersTest, ACellHoldsAListOfAmounts) {
    // The tab parts two cells, and each call takes the next one. The second ends in a comma, so
    // its last amount is empty and the read throws.
    TableRow::Cells cells("10,200,3000\t1,");
    EXPECT_THAT(BigIntHelper::toListBigInt(cells), testing::ElementsAre(10, 200, 3000));
    EXPECT_ANY_THROW(BigIntHelper::toListBigInt(cells));
}

TEST_F(HelpersTest, ARollingCounterHitsBothEndsExactly) {
    EXPECT_EQ(BigIntHelper::lerp(7, 1000, 0), 7);
    EXPECT_EQ(BigIntHelper::lerp(0, 1000, 0.5f), 500);
    EXPECT_EQ(BigIntHelper::lerp(7, 1000, 1), 1000);
    // Progress past 1 is held at the end value, so a late frame cannot overshoot the amount.
    EXPECT_EQ(BigIntHelper::lerp(7, 1000, 1.5f), 1000);
}

TEST_F(HelpersTest, TimesAndNumbersRead) {
    using namespace TimeHelper;
    EXPECT_EQ(TimeSpan_DDHH(23h + 59min), "23 H");
    EXPECT_EQ(TimeSpan_DDHH(24h), "1 D 0 H");
    EXPECT_EQ(TimeSpan_HHMMSS(26h + 3min + 7s), "26:03:07");
    // Minutes run on past 59, as one hour and two minutes make 62, and 5.9 seconds are cut to 5.
    EXPECT_EQ(TimeSpan_MMSS(1h + 2min + 5900ms), "62:05");
    EXPECT_EQ(TimeSpan_MMSS_00(65.7f), "01:05");
    EXPECT_EQ(TimeSpan_MMSS_00(6000), "100:00");
    // Less than a second, negative, not a number and infinite all read as zero. The last two need
    // their own check, since converting them to an integer is undefined in C++.
    for (const float nothing : {0.99f, -70.0f, NAN, INFINITY})
        EXPECT_EQ(TimeSpan_HHMMSS(nothing), "0:00:00");

    EXPECT_EQ(ExtentionHelper::IntComma(1'000'000), "1,000,000");
    EXPECT_EQ(ExtentionHelper::DoubleCommma(1234.5), "1,234.50");
}

TEST_F(HelpersTest, AWindowOpensInAPausedGameOnlyOnUnscaledTime) {
    Object& pauseWindow = world().create("Pause");
    Object& toast = world().create("Toast");
    bool isOpen = false;
    frameTime().setScale(0);
    TweenHelper::openWindowScale(
        pauseWindow, {}, [&] { isOpen = true; }, true);
    TweenHelper::openWindowScale(toast);
    runFor(0.5f);

    EXPECT_TRUE(isOpen);
    EXPECT_EQ(pauseWindow.scale(), Vec2(1));
    // The toast uses scaled time, which stands still at a scale of 0, so it never grows.
    EXPECT_NEAR(toast.scale().x, 0, 1e-5);
}

TEST_F(HelpersTest, AMissingResourceIsReportedAndGivesNull) {
    ResourceManager& manager = ResourceManager::Instance();
    // The folder plays no part in finding this sprite; the last part of the path is enough.
    EXPECT_NE(manager.getSprite("any/folder/icon_heart"), nullptr);
    EXPECT_EQ(manager.getSprite("no/such_sprite"), nullptr);
    expectError("no/such_sprite is not found");
    EXPECT_EQ(manager.instantiate<Component>("No/Template"), nullptr);
    expectError("No/Template is not found");
    EXPECT_EQ(manager.instantiate(777), nullptr);
    expectError("777 is not found");
}

TEST_F(HelpersTest, ATemplateWithoutTheAskedPartIsReportedAndLeavesNoObject) {
    templates().add("Test/Plain", [](Object& root) { root.addChild("Inside"); });
    Object& holder = world().create("Holder");
    ResourceManager& manager = ResourceManager::Instance();
    EXPECT_EQ(manager.instantiate<ItemGainEvent>("Test/Plain", &holder), nullptr);
    expectError("Holder/Plain lacks the part that the game asked for");
    // The rejected object can no longer be found by name at once, while the holder's list of
    // children is checked after a frame has passed.
    EXPECT_EQ(world().find("Plain"), nullptr);
    stepFrames();
    EXPECT_TRUE(holder.children().empty());
    // The template itself is sound: asked for without a part it is built.
    ASSERT_NE(manager.instantiate("Test/Plain", &holder), nullptr);
    EXPECT_NE(holder.find("Plain/Inside"), nullptr);
}

/// Takes off only after a long wait, so that it is still flying when the test looks.
class SlowFlight : public ItemGainEvent {
public:
    static constexpr float kWait = 100;
    SlowFlight() { m_delayRange = {kWait, kWait}; }
};

TEST_F(HelpersTest, AFlightThatHasEndedIsForgottenAtTheNextUpdate) {
    GainEventManager& flights = GainEventManager::Instance();
    Object& counter = world().create("Counter");
    const auto fly = [&]() -> ItemGainEvent& {
        return ItemGainEvent::create<SlowFlight>(Vec2(0), counter, 1, 1, 0, "", {});
    };
    ItemGainEvent& ended = fly();
    ItemGainEvent& flying = fly();
    // One flight is added twice on purpose. The list must still count 2, so a duplicate is
    // ignored.
    for (ItemGainEvent* flight : {&ended, &flying, &ended})
        flights.addGainEvent(*flight);
    ended.object().destroy();
    stepFrames();
    // The destroyed flight keeps its entry until update runs, so readers of the list can meet one
    // that has ended.
    EXPECT_EQ(flights.gainEvents().size(), 2u);

    flights.update();
    ASSERT_EQ(flights.gainEvents().size(), 1u);
    EXPECT_EQ(flights.gainEvents().front().get(), &flying);
    flights.Dispose();
    EXPECT_TRUE(flights.gainEvents().empty());
}

TEST_F(HelpersTest, AResourceIsLoadedOnceAsTheKindFirstAskedFor) {
    ResourceManager& manager = ResourceManager::Instance();
    const AudioClipPtr click = manager.getResource<AudioClip>(eResource::SEClick);
    ASSERT_NE(click, nullptr);
    // The enum value and the path lead to the same clip, and the second request returns the same
    // pointer.
    EXPECT_EQ(manager.getResource<AudioClip>("Sound/SE/SEClick"), click);
    EXPECT_EQ(manager.getResource<Sprite>("Sound/SE/SEClick"), nullptr);
    EXPECT_EQ(manager.getResource<Builder>("Sound/SE/SEClick"), nullptr);

    // A failed load is reported again on each request, so the second round expects its own error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(manager.getResource<AudioClip>("Sound/SE/Nothing"), nullptr);
        expectError("Sound/SE/Nothing is not found");
    }
}

} // namespace

} // namespace Glimmerstep
