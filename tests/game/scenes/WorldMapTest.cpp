/*
 * Checks the world map as the player sees it: the state of the stage buttons, the mark on the
 * shop, the back key, where the map opens and whether the side panel covers a button. Progress and
 * gold are set through the fixture, the map is entered, and the objects are then read by their
 * paths in the scene. Most checks let a moment pass first, so that the map has settled. Positions
 * are compared on the screen, because the map scrolls under a fixed panel.
 */
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/StageTables.h"
#include "game/scenes/worldmap/UIWorldMapScrollView.h"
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
        // Whether a press would reach the button decides, not a flag of the stage, so anything
        // that lies over the button also reads as locked.
        if (!canPress(button))
            return "locked";
        const auto stars = button.find("Stars")->children();
        // Counts the stars that are active, so a cleared stage without stars and an open one both
        // end in 0.
        return fmt::format("{} {}", textOf(stage(stageId) + "/Number"),
                           std::ranges::count_if(stars, [](const auto& star) { return star->isActive(); }));
    }
};

TEST_F(WorldMapTest, EachStageShowsWhetherItIsClearedOpenOrLockedAndTheSignStandsOnTheLatest) {
    clearStages(2, 2);
    UserStageData& progress = user().userStageData();
    // Cleared directly and without stars, unlike the first two, which have two each. Stage 3
    // therefore shows "3 0", and stage 5 becomes the latest.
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
    // The marker stands only on the stage where the next dancer waits, and it shows there although
    // the stage is still locked.
    EXPECT_TRUE(object(stage(kDancerStage)).find("DancerMarker"));
    EXPECT_FALSE(object(stage(7)).find("DancerMarker"));

    press(stage(5));
    waitForWindow(eWindow::Stage);
    EXPECT_EQ(textOf("UIStageWindow/Title"), StringHelper::get(eString::StageLevelCount, 5));
}

TEST_F(WorldMapTest, TheShopIsMarkedWhileSomethingInItIsAffordable) {
    // The search starts from the first offer, so the table must not be empty.
    BigInt cheapest = table<ItemShopTable>().begin()->Price;
    for (const ItemShopRow& offer : table<ItemShopTable>())
        cheapest = std::min(cheapest, offer.Price);
    setGold(cheapest - 1);
    goToWorldMap();
    const Object& mark = *object("Bottom/Items").find("Mark");
    EXPECT_FALSE(mark.isActive());
    // One coin decides, and an exact match is enough. No frame is run between the change and the
    // check, so the mark has to follow the gold at once.
    setGold(cheapest);
    EXPECT_TRUE(mark.isActive());
    setGold(cheapest - 1);
    EXPECT_FALSE(mark.isActive());
}

TEST_F(WorldMapTest, TheBackKeyClosesTheWindowAtRestAndThenLeavesForTheClubs) {
    goToWorldMap();
    press("Bottom/Items");
    // Comes while the window is still opening and must not close it. The same key works once the
    // window is at rest.
    pressKey(Key::Back);
    EXPECT_TRUE(isWindowOpen(eWindow::Item));
    waitForWindow(eWindow::Item);
    // Its wallet shows only in a stage, which has no bar of its own.
    EXPECT_FALSE(isShown("UIItemShopWindow/Wallet"));
    pressKey(Key::Back);
    waitForWindowToClose(eWindow::Item);
    // Further presses while the scene is already changing must do no harm.
    for (int press = 0; press < 3; ++press)
        pressKey(Key::Back);
    waitForScene(eScene::Lobby);
}

TEST_F(WorldMapTest, TheMapOpensAtTheStageLastPlayedOrElseAtTheLatestAndOnlyNearbyPagesAreAwake) {
    const auto isNearTheMiddle = [this](int stageId) {
        // Less than a quarter of the height from the middle, which means anywhere in the middle
        // half of the screen.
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

// The map scrolls under the side panel, so a button that shares a column with it lies under it at some height.
TEST_F(WorldMapTest, NoStageButtonOnAnyPageSharesAColumnWithTheSidePanelAsTheMapOpens) {
    const auto columnOf = [](const Object& thing) {
        const Rect rect = screenRectOf(thing);
        return std::pair(rect.min.x, rect.max.x);
    };
    // The width that two columns share, never below 0. (0, 10) and (8, 20) share 10 - 8 = 2, while
    // (0, 10) and (15, 20) give -5, which becomes 0. Columns that only touch also give 0.
    const auto overlap = [](std::pair<float, float> one, std::pair<float, float> other) {
        return std::max(0.0f, std::min(one.second, other.second) - std::max(one.first, other.first));
    };
    // With stars every button is at its widest.
    clearStages(table<StageTable>().maxStage());
    goToWorldMap();
    runFor(0.5f);
    // The mark can reach beyond the handle, so it has to be showing for the panel to be measured
    // at its full width.
    ASSERT_TRUE(isShown("Handle/Mark")) << "a spin waits";
    const auto handle = columnOf(object("Side/SidePanel/Drawer/Handle"));
    const auto mark = columnOf(object("Handle/Mark"));
    const auto drawer = columnOf(object("Side/SidePanel/Drawer"));
    // The span from the leftmost to the rightmost edge of all three parts.
    const auto panel = std::pair(std::min({handle.first, mark.first, drawer.first}),
                                 std::max({handle.second, mark.second, drawer.second}));
    // A panel wholly beyond the edge would overlap nothing, and the loop below would pass without
    // proving anything.
    EXPECT_LT(handle.first, Screen::kPortrait.x) << "the handle stays on the screen";

    auto& map = *object("WorldMap/Map").get<UIWorldMapScrollView>();
    for (const WorldMapRow& page : table<WorldMapTable>()) {
        // Pages far from the view sleep, so the map is moved to each page before its buttons are
        // measured.
        map.setPosByLatest(page.stageIds.front());
        runFor(0.3f);
        for (const int stageId : page.stageIds) {
            Object& button = object(stage(stageId));
            const auto stars = columnOf(*button.find("Stars"));
            const auto widest = columnOf(button);
            // Neither width can be negative, so the sum is 0 only if the button and its stars are
            // both clear of the panel.
            EXPECT_EQ(overlap(widest, panel) + overlap(stars, panel), 0) << "stage " << stageId;
        }
    }
}

} // namespace
} // namespace Glimmerstep
