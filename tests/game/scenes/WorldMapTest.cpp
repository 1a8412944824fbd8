#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "tests/support/game/GameTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmerstep {
namespace {

class WorldMapTest : public GameTest {
protected:
    /// The next dancer waits behind it.
    static constexpr int kDancerStage = 6;

    static std::string stage(int stageId) { return fmt::format("Stage{}", stageId); }

    /// "number stars" as the button shows them, or "locked".
    std::string look(int stageId) {
        Object& button = object(stage(stageId));
        if (!canPress(button))
            return "locked";
        const auto stars = button.find("Stars")->children();
        return fmt::format("{} {}", textOf(stage(stageId) + "/Number"),
                           std::ranges::count_if(stars, [](const auto& star) { return star->isActive(); }));
    }
};

TEST_F(WorldMapTest, EachStageShowsWhetherItIsClearedOpenOrLockedAndTheSignStandsOnTheLatest) {
    clearStages(2, 2);
    UserStageData& progress = user().userStageData();
    progress.ClearStage(3);
    progress.ClearStage(4);
    goToWorldMap();
    runFor(0.5f);
    EXPECT_EQ(look(2), "2 2");
    EXPECT_EQ(look(3), "3 0");
    EXPECT_EQ(look(5), "5 0");
    EXPECT_EQ(look(kDancerStage), "locked");
    EXPECT_EQ(look(7), "locked");
    EXPECT_EQ(object("LatestSign").parent(), object(stage(5)).parent());
    EXPECT_FALSE(object(stage(3)).find("DancerMarker"));
    EXPECT_TRUE(object(stage(kDancerStage)).find("DancerMarker"));
    EXPECT_FALSE(object(stage(7)).find("DancerMarker"));

    press(stage(5));
    waitForWindow(eWindow::Stage);
    EXPECT_EQ(textOf("UIStageWindow/Title"), StringHelper::get(eString::StageLevelCount, 5));
}

TEST_F(WorldMapTest, TheShopIsMarkedWhileSomethingInItIsAffordable) {
    BigInt cheapest = table<ItemShopTable>().begin()->Price;
    for (const ItemShopRow& offer : table<ItemShopTable>())
        cheapest = std::min(cheapest, offer.Price);
    setGold(cheapest - 1);
    goToWorldMap();
    const Object& mark = *object("Bottom/Items").find("Mark");
    EXPECT_FALSE(mark.isActive());
    setGold(cheapest);
    EXPECT_TRUE(mark.isActive());
    setGold(cheapest - 1);
    EXPECT_FALSE(mark.isActive());
}

TEST_F(WorldMapTest, TheBackKeyClosesTheWindowAtRestAndThenLeavesForTheClubs) {
    goToWorldMap();
    press("Bottom/Items");
    pressKey(Key::Back);
    EXPECT_TRUE(isWindowOpen(eWindow::Item));
    waitForWindow(eWindow::Item);
    // Its wallet shows only in a stage, which has no bar of its own.
    EXPECT_FALSE(isShown("UIItemShopWindow/Wallet"));
    pressKey(Key::Back);
    waitForWindowToClose(eWindow::Item);
    for (int press = 0; press < 3; ++press)
        pressKey(Key::Back);
    waitForScene(eScene::Lobby);
}

TEST_F(WorldMapTest, TheMapOpensAtTheStageLastPlayedOrElseAtTheLatestAndOnlyNearbyPagesAreAwake) {
    const auto isNearTheMiddle = [this](int stageId) {
        return std::abs(screenPointOf(object(stage(stageId))).y - Screen::kPortrait.y / 2) < Screen::kPortrait.y / 4;
    };
    clearStages(40);
    goToWorldMap();
    runFor(0.5f);
    EXPECT_TRUE(isNearTheMiddle(41));
    // Four pages away, the first sleeps.
    EXPECT_FALSE(isShown(stage(1)));

    goToStage(12);
    goToWorldMap();
    runFor(0.5f);
    EXPECT_TRUE(isNearTheMiddle(12));
}

} // namespace
} // namespace Glimmerstep
