/*
 * Checks the widgets and screen fitters on a canvas, with presses and pointer moves sent as a
 * player would make them. Callbacks and tab items append to one shared text, so a single
 * comparison covers both what happened and in which order. Timed widgets are advanced by running
 * frames or by moving the wall clock, and the fitters are tried on three screen shapes.
 */
#include "engine/draw/Image.h"
#include "engine/scene/Screen.h"
#include "framework/core/Culture.h"
#include "framework/core/SystemHelper.h"
#include "framework/ui/FPSDisplay.h"
#include "framework/ui/ScreenFitters.h"
#include "framework/ui/UICanvasHelper.h"
#include "framework/ui/widgets/UIButton.h"
#include "framework/ui/widgets/UIGauge.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "framework/ui/widgets/UITab.h"
#include "framework/ui/widgets/UITimer.h"
#include "framework/ui/widgets/UIToggle.h"
#include "tests/framework/ui/UITest.h"

namespace Zumbrel {
namespace {

class WidgetTest : public UITest {
protected:
    std::string notes;
};

TEST_F(WidgetTest, AButtonSoundsBeforeItCallsBack) {
    UIButton::clickSound().connect(canvas, [this] { notes += "click "; });
    auto& button = addButton(canvas, "Buy").object().add<UIButton>();
    // The button has no callback yet, so this press gives the sound alone. The second press gives
    // the sound and then the callback.
    press("Buy");
    button.initialize({}, [this] { notes += "buy"; });
    press("Buy");
    EXPECT_EQ(notes, "click click buy");
}

TEST_F(WidgetTest, AToggleSwapsItsObjectsAndItsTint) {
    Object& root = addButton(canvas, "Music").object();
    Image& mark = root.add<Image>();
    // The second look names no tint, so switching off turns the mark white.
    root.add<UIToggle>().setLook({root.addChild("On"), Color::hex(0x00ff00)}, {root.addChild("Off")}, &mark);

    press("Music");
    EXPECT_TRUE(isShown("On") && !isShown("Off"));
    EXPECT_EQ(mark.color(), Color::hex(0x00ff00));
    press("Music");
    EXPECT_TRUE(!isShown("On") && isShown("Off"));
    EXPECT_EQ(mark.color(), Color::white());
}

struct NotingTab : UITabItem {
    NotingTab(int id, std::string& notes) : UITabItem(id), notes(notes) {}
    void select() override { notes += fmt::format("+{}", id()); }
    void unselect() override { notes += fmt::format("-{}", id()); }
    std::string& notes;
};

TEST_F(WidgetTest, TheFirstTabSelectionClearsAllAndLaterOnesSwapTwo) {
    for (const int id : {1, 2, 3})
        addButton(canvas, fmt::format("Tab{}", id), 100.0f * id).object().add<NotingTab>(id, notes);
    auto& tab = canvas.add<UITab>();
    tab.initialize();

    // The first selection unselects all three tabs and then selects 2, giving -1-2-3+2. Pressing
    // Tab3 adds -2+3, and pressing it again adds nothing. The unknown id 4 is logged and leaves
    // tab 3 selected.
    tab.setTab(2);
    press("Tab3");
    press("Tab3");
    tab.setTab(4);
    expectError("4 is not found");
    EXPECT_EQ(notes, "-1-2-3+2-2+3");
    EXPECT_EQ(tab.selectTabItemId(), 3);
}

struct Row : UIScrollItem {
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(WidgetTest, AListMakesItsItemsFromTheTemplateTheyName) {
    auto& list = canvas.add<UIScrollView>();
    list.setContent(canvas.addChild("Content"));
    list.addItemTemplate({"Small", {600, 100}, [](Object& root) { root.add<Row>(); }});
    list.addItemTemplate({"Large", {600, 200}, [](Object& root) { root.add<Row>(); }});
    const auto add = [&](int index) {
        UIScrollItemCreateData data;
        data.itemTemplateIndex = index;
        return list.addItem<Row>(data);
    };

    const Ref<Row> first = add(0);
    const Ref<Row> second = add(1);
    // There are two templates, 0 and 1, so index 2 creates nothing and is logged.
    EXPECT_EQ(add(2), nullptr);
    expectError("ItemTemplateIndex 2");
    EXPECT_THAT(list.getItemEnumerator<Row>(), testing::ElementsAre(first.get(), second.get()));
    EXPECT_EQ(second->parent(), &list);
    EXPECT_EQ(second->object().size(), list.getItemSize(1));

    // Removing takes the item out of the list but does not destroy it. It is no longer refreshed,
    // a second removal reports false, and it outlives the list's Dispose, whereas the item still
    // listed is destroyed.
    EXPECT_TRUE(list.removeItem(*first));
    EXPECT_FALSE(list.removeItem(*first));
    list.refresh();
    EXPECT_EQ(first->refreshes, 0);
    EXPECT_EQ(second->refreshes, 1);

    list.Dispose();
    // The destroyed item is gone after the next frame, so the Ref is checked after this step.
    stepFrames();
    EXPECT_TRUE(first && !second);
    EXPECT_EQ(list.itemCount(), 0);
}

TEST_F(WidgetTest, ATimerRunsThroughAPauseAndOnlyItsLastCallbackFires) {
    Text& text = canvas.add<Text>();
    auto& timer = canvas.add<UITimer>(text, "Full");
    const auto in = [](float seconds) { return Culture::formatDateTime(SystemHelper::getDateTimeAfterNow(seconds)); };
    // With the game time stopped, the countdown can move on by the wall clock alone.
    frameTime().setScale(0);

    // An empty end time counts as reached, so this callback runs at once.
    timer.initialize("", [this] { notes += "empty "; });
    timer.initialize(in(1), [this] { notes += "replaced "; });
    // Replaces the timer of one second before it ends. The run of 2.5 seconds goes past that end,
    // and "replaced" must not appear.
    timer.initialize(in(3665), [this] { notes += "done"; });
    runFor(2.5f);
    // Of 3665 seconds 3662.5 are left, shown as 61 minutes and 2 seconds; minutes run past 59
    // without an hour field.
    EXPECT_EQ(text.text(), "61:02");

    // Two hours are 7200 seconds, well beyond the time left, so the timer ends and shows its
    // closing text.
    wallClock().advance(std::chrono::hours(2));
    stepFrames(2);
    EXPECT_EQ(text.text(), "Full");
    EXPECT_EQ(notes, "empty done");
}

TEST_F(WidgetTest, AGaugeTurnsBackFromWhereItHasGot) {
    canvas.add<Image>();
    auto& gauge = canvas.add<UIGauge>();
    gauge.setFillAmount(0.2f);
    // The last argument is a speed and not a duration: at 1 per second, 0.3 seconds lead from 0.2
    // to 0.5.
    gauge.setFillAmount(0.8f, true, 1);
    runFor(0.3f);
    EXPECT_NEAR(gauge.getFillAmount(), 0.5f, 0.02f);

    // Turns round at about 0.5 without jumping to 0.8 first, so 0.2 seconds later the gauge stands
    // near 0.3. It then stops at exactly 0.1.
    gauge.setFillAmount(0.1f, true, 1);
    runFor(0.2f);
    EXPECT_NEAR(gauge.getFillAmount(), 0.3f, 0.04f);
    runFor(1);
    EXPECT_EQ(gauge.getFillAmount(), 0.1f);
}

TEST_F(WidgetTest, AMarkerPlacedOverTheWorldIsUnderThePointerThere) {
    camera.object().setPosition({1, 0});
    stepFrames();
    Object& marker = canvas.addChild("Marker");
    // The point lies 1 to the right of the camera and 3 below it, and a world unit is 100 canvas
    // points, which gives (100, -300).
    UICanvasHelper::setWorldToCanvasPosition(canvas, marker, camera, {2, -3});
    EXPECT_LT(glm::distance(marker.anchoredPosition(), Vec2(100, -300)), 0.01f);

    // The way back: a pointer on the marker has to give the world position the marker was placed
    // at.
    movePointer(screenPointOf(marker));
    EXPECT_LT(glm::distance(UICanvasHelper::mouseToScreenSpacePosition(), Vec2(2, -3)), 0.001f);
}

TEST_F(WidgetTest, FittersActOnTallScreensOnly) {
    struct Case {
        Vec2 screenSize;
        float orthographicSize, match, barY;
    };
    // Against the design of 720 by 1280, half the height at 100 points per unit is 6.4. At 1080 by
    // 2340 a width of 720 needs a height of 1560, hence 7.8; at 1080 by 2160 it needs 1440, hence
    // 7.2. The third screen is wider in shape, keeps 6.4 and matches by height. Just the tallest
    // one moves the bar.
    for (const Case& each :
         {Case{{1080, 2340}, 7.8f, 0, -40}, {{1080, 2160}, 7.2f, 0, 0}, {{1536, 2048}, 6.4f, 1, 0}}) {
        screen().setSize(each.screenSize);
        Object& rig = world().create("Rig");
        auto& scaler = rig.add<CanvasScaler>(Vec2(720, 1280));
        auto& view = rig.add<Camera>();
        rig.add<AutoOrthographicSizeMatch>(scaler);
        rig.add<AutoReferenceResolutionMatch>();
        auto& bar = rig.add<UIIphoneXAnchoredPositionAdjust>();
        bar.setAnchoredPositionOffset({0, -40});
        bar.adjust();

        EXPECT_FLOAT_EQ(view.orthographicSize(), each.orthographicSize);
        EXPECT_EQ(scaler.matchWidthOrHeight(), each.match);
        EXPECT_EQ(rig.anchoredPosition().y, each.barY);
    }
}

TEST_F(WidgetTest, TheFrameRateDisplaySettlesOnTheRealRate) {
    auto& display = canvas.add<FPSDisplay>();
    // Before any frame has been measured the display shows zeros and must not divide by them.
    EXPECT_EQ(display.text(), "0.0 ms (0 fps)");
    // Two seconds give the shown value time to settle on a sixtieth of a second, which is 16.7 ms.
    runFor(2);
    EXPECT_EQ(display.text(), "16.7 ms (60 fps)");
    screenshot("FPSDisplay");
}

} // namespace
} // namespace Zumbrel
