/*
 * Tests the engine's buttons, lists, layouts, sliders and text fields by sending pointer and key
 * input to a canvas and stepping frames. The fixture's buttons write their names into one shared
 * list, so a test can tell which of them heard a click and in what order. Some tests post raw
 * events to the input queue instead of using click or drag, to decide what arrives before the next
 * frame.
 */
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A child added to the canvas without a position is centred on this screen point. A button of 200
// by 100 there reaches from 260 to 460 across and from 590 to 690 up.
constexpr Vec2 kMiddle{360, 640};

class ControlsTest : public EngineTest {
public:
    ControlsTest() {
        // The camera stands away from the origin, so a conversion between world and screen that
        // left out its position would miss the targets.
        world().create("Camera").setPosition({2, -1}).add<Camera>(7.0f);
        canvas.add<Canvas>();
    }

    Button& addButton(Object& parent, const std::string& name, Vec2 size = {200, 100}) {
        Button& button = parent.addChild(name).setSize(size).add<Button>();
        // The name is copied into the handler, which outlives this call.
        button.clicked.connect(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    /// Ten buttons "0" to "9", each 200 by 100, in a view of 200 by 300.
    ScrollRect& addList(Layout::Flow flow, ScrollRect::Axis axis) {
        Object& view = canvas.addChild("List").setSize({200, 300});
        Object& content = view.addChild("Content").setSize({200, 300}).setPivot(Anchor::TopLeft);
        content.setAnchor(Anchor::TopLeft).add<Layout>(Layout::Settings{.flow = flow, .fitsContent = true});
        for (int row = 0; row < 10; ++row)
            addButton(content, std::to_string(row));
        ScrollRect& list = view.add<ScrollRect>(content, axis);
        // The layout needs frames to place the rows and size the content, which the tests rely on
        // from their first line.
        stepFrames();
        return list;
    }

    // Members are set up before the constructor's body runs, so the body can already add the
    // Canvas to this object.
    Object& canvas = world().create("Canvas");
    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, AClickNeedsTheLeftButtonDownAndUpOnTheSameInteractableButton) {
    Button& button = addButton(canvas, "Play");
    click(kMiddle, MouseButton::Right);
    // The release is 150 to the side, beyond the button's half width of 100. The drag at the end
    // stops at 95 and 45, just within the half sizes of 100 and 50, and counts as a click.
    drag(kMiddle, kMiddle + Vec2(150, 0));
    button.setInteractable(false);
    click(kMiddle);
    button.setInteractable(true);
    canvas.setInteractive(false);
    click(kMiddle);
    canvas.setInteractive(true);
    EXPECT_THAT(clicks, IsEmpty());

    drag(kMiddle, kMiddle + Vec2(95, 45));
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(ControlsTest, TwoClicksWithinOneFrameAreBothHeard) {
    addButton(canvas, "Play");
    input().post(InputEvents::PointerMoved{kMiddle});
    // All four changes are queued before a frame is stepped. Looking only at the button's latest
    // state would find it up and miss both clicks.
    for (const bool isDown : {true, false, true, false})
        input().post(InputEvents::ButtonChanged{MouseButton::Left, isDown});
    stepFrames(4);
    EXPECT_THAT(clicks, ElementsAre("Play", "Play"));
}

// A quick second click on a button that changes the scene, queued while the old scene was shown, is not read against
// the new layout, where another button lies under the same point; the new screen may even be of another shape.
TEST_F(ControlsTest, APressPostedWhileAnotherSceneWasShownReachesNothingInTheNewOne) {
    templates().addScene("Editor", [this](Object& root) {
        screen().setSize({1600, 900});
        root.addChild("Camera").add<Camera>(4.8f);
        Object& editorCanvas = root.addChild("Canvas");
        editorCanvas.add<Canvas>();
        // Rail has to lie under the same screen point although the screen has changed: {360, 640}
        // less the centre {800, 450} gives {-440, 190}.
        addButton(editorCanvas, "Rail").object().setLocalPosition(kMiddle - screen().rect().centre());
    });
    addButton(canvas, "GiveUp").clicked.connect(canvas, [] { world().loadScene("Editor"); });
    for (const bool isDown : {true, false, true, false}) {
        input().post(InputEvents::PointerMoved{kMiddle});
        input().post(InputEvents::ButtonChanged{MouseButton::Left, isDown});
    }
    stepFrames(5);
    EXPECT_THAT(clicks, ElementsAre("GiveUp")) << "the second click lands on Rail";
    // A fresh click does reach Rail, which proves that it lay under the pointer when the queued
    // one was dropped.
    click(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("GiveUp", "Rail"));
}

// A click that changes what is under the pointer ends its gesture: the second click of a double click, which comes
// frames later, was aimed at what was there before and reaches nothing. One that changes nothing lets it through.
TEST_F(ControlsTest, AClickThatEndsItsGestureLetsTheRestOfAQuickRowReachNothing) {
    templates().addScene("Editor", [this](Object& root) {
        root.addChild("Camera").add<Camera>(7.0f);
        Object& editorCanvas = root.addChild("Canvas");
        editorCanvas.add<Canvas>();
        addButton(editorCanvas, "Rail");
    });
    Button& count = addButton(canvas, "Count");
    // Nothing under the pointer changes here, so both halves of the double click count.
    doubleClick(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Count", "Count"));

    clicks.clear();
    count.clicked.connect(count, [] { input().endGesture(); });
    doubleClick(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Count")) << "the second click is heard";
    click(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Count", "Count")) << "a click of its own is not";

    clicks.clear();
    // The old button goes first, so that GiveUp alone lies under the pointer.
    count.object().destroy();
    addButton(canvas, "GiveUp").clicked.connect(canvas, [] { world().loadScene("Editor"); });
    stepFrames();
    // The handler does not call endGesture this time; loading the scene is enough to end the
    // gesture.
    doubleClick(kMiddle);
    stepFrames();
    EXPECT_THAT(clicks, ElementsAre("GiveUp")) << "the second click lands on Rail";
}

TEST_F(ControlsTest, AShieldCoversTheWorldAndTheUiExceptWhatIsSortedAboveIt) {
    // Dancer hangs from the world's root and not from the canvas, so its size and position are in
    // world units.
    addButton(world().root(), "Dancer", {1, 1}).object().setPosition({4, 2});
    Button& lifted = addButton(canvas, "Lifted");
    press("Dancer");

    // The shield has no handler. Being a pointer target above the others is enough to keep presses
    // from them.
    canvas.addChild("Shield").stretch().add<PointerTarget>();
    EXPECT_FALSE(canPress(object("Dancer")));
    EXPECT_FALSE(canPress(object("Lifted")));
    lifted.object().setSorting(SortingLayer::Tutorial);
    press("Lifted");

    EXPECT_THAT(clicks, ElementsAre("Dancer", "Lifted"));
}

TEST_F(ControlsTest, ADragThatScrollsIsNoClickAndCoastsToAStopWithinTheEnds) {
    ScrollRect& list = addList(Layout::Flow::Column, ScrollRect::Axis::Vertical);
    // The view is 300 high and shows rows 0 to 2, so row 3 starts just below its edge.
    EXPECT_FALSE(canPress(object("3")));

    drag(kMiddle, kMiddle + Vec2(0, 40));
    const float released = list.normalizedPosition();
    runFor(3);
    // The position is 1 at the top of the list and falls towards the bottom. The content is 1000
    // high in a view of 300, so 0.1 stands for 70 units of coasting after the release.
    EXPECT_LT(list.normalizedPosition(), released - 0.1f);
    drag(kMiddle, kMiddle - Vec2(0, 600));
    runFor(3);
    EXPECT_NEAR(list.normalizedPosition(), 1, 1e-4f);
    // Both drags began on a row, yet scrolling took the press away from it.
    EXPECT_THAT(clicks, IsEmpty());

    turnWheel(kMiddle, -20);
    press("9");
    list.centreOn(object("5"));
    click(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("9", "5"));
}

TEST_F(ControlsTest, APagedListTurnsOnAFlickAndReturnsFromASlowNudge) {
    ScrollRect& list = addList(Layout::Flow::Row, ScrollRect::Axis::Horizontal);
    list.setPaged(true);

    drag(kMiddle, kMiddle - Vec2(60, 0), 4);
    runFor(1);
    // The distance is the same as before, but spread over 60 steps instead of 4, so the list is
    // too slow to turn and settles back on page 1.
    drag(kMiddle, kMiddle - Vec2(60, 0), 60);
    runFor(1);

    EXPECT_EQ(list.page(), 1);
    EXPECT_NEAR(screenPointOf(object("1")).x, kMiddle.x, 0.01f);
}

TEST_F(ControlsTest, AGridFillsRowByRowAndSkipsHiddenChildren) {
    Object& grid = canvas.addChild("Grid");
    grid.add<Layout>(
        Layout::Settings{.flow = Layout::Flow::Grid, .spacing = 10, .gridColumns = 2, .fitsContent = true});
    for (const char* name : {"a", "hidden", "b", "c"})
        addButton(grid, name);
    object("hidden").setActive(false);
    stepFrames();

    // Three visible children make two rows: 100 + 10 + 100 = 210. The width is 410, so the second
    // column's centre lies 205 - 100 = 105 to the right, and the first row's centre 105 - 50 = 55
    // up. The hidden child leaves no gap.
    EXPECT_EQ(grid.size().y, 210);
    EXPECT_EQ(object("b").localPosition(), Vec2(105, 55));
    EXPECT_EQ(object("c").localPosition(), Vec2(-105, -55));
}

TEST_F(ControlsTest, ASliderFollowsThePointerPastItsEnds) {
    Object& track = canvas.addChild("Track").setSize({400, 40});
    Slider& slider = track.add<Slider>();
    slider.setFill(track.addChild("Fill"));
    slider.setInteractable(true);

    // The track runs from 160 to 560, so a click at 260 fills 100 of its 400 units.
    click(kMiddle - Vec2(100, 0));
    EXPECT_NEAR(object("Fill").size().x, 100, 0.01f);
    // The pointer ends beyond the right end and far above the track; the slider keeps following
    // and stops at 1.
    drag(kMiddle, kMiddle + Vec2(300, 200));
    EXPECT_EQ(slider.value(), 1);
}

TEST_F(ControlsTest, AFieldTakesWholeCharactersOnlyWhileItHasTheFocus) {
    Object& box = canvas.addChild("Field").setSize({300, 60});
    InputField& field = box.add<InputField>(box.add<Text>());
    field.setCharacterLimit(4);

    type("no");
    press("Field");
    // Five characters are typed and the limit keeps four, counted as characters and not bytes.
    // Backspace then removes the whole of the last one, though it takes three bytes in UTF-8.
    type("aé한글!");
    pressKey(Key::Backspace);
    // This point is outside the field, so the click takes the focus away and the typing after it
    // is lost.
    click({5, 5});
    type("no");

    EXPECT_EQ(field.text(), "aé한");
    EXPECT_EQ(textOf("Field"), "aé한");
}

} // namespace
} // namespace Engine
