/*
 * Tests the Kit's ready-made windows, buttons, paged lists and idle motions on a bare canvas with
 * a camera. Most tests build a part, step some frames so that the layout takes effect, and then
 * measure it or press it. Places are compared in canvas units: a part's rect is taken to world
 * space and back through the inverse of the canvas transform.
 */
#include "game/ui/kit/Kit.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "tests/support/engine/EngineTest.h"

namespace Glimmerstep::Kit {
namespace {

class KitTest : public EngineTest {
protected:
    KitTest() {
        world().create("Camera").add<Camera>();
        // The canvas object is made by its member initialiser, so it exists before this body runs.
        canvas.add<Canvas>();
    }

    // Ties the callback to the canvas object; the clicks counter tells how often it ran.
    Handler countClicks() {
        return {canvas, [this] { ++clicks; }};
    }

    Object& canvas = world().create("Canvas");
    int clicks = 0;
};

TEST_F(KitTest, TheLargestWindowShieldsTheSceneAndClearsTheBanner) {
    const WindowFrame frame = addWindowFrame(canvas.addChild("Window"), "Shop", kLargestWindow, countClicks());
    // Added after the window, so it is the later child of the canvas, and still the window must
    // keep presses from it.
    const ButtonParts behind = addButton(canvas, "Behind", fromBottom(0, 50, 200, 88), Hue::Green, "Play");
    stepFrames();

    EXPECT_FALSE(canPress(behind.object));
    // The title's holder and the close button are measured on their own, since they could reach
    // beyond the panel.
    for (const Object* part : {&frame.panel, frame.title.object().parent(), &frame.close->object()}) {
        const Rect bounds = part->worldTransform().bounds(part->rect());
        const Rect onCanvas = canvas.worldTransform().inverse().bounds(bounds);
        // The lower edge must clear the height of the banner, not just the edge of the canvas.
        EXPECT_GE(onCanvas.min.y, canvas.rect().min.y + kBannerHeight) << part->name();
        EXPECT_LE(onCanvas.max.y, canvas.rect().max.y) << part->name();
        EXPECT_LE(onCanvas.max.x, canvas.rect().max.x) << part->name();
    }
    press("Close");
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, AButtonIsGreyAndDeafWhileDisabled) {
    const ButtonParts buy = addButton(canvas, "Buy", at(0, 0, 200, 88), Hue::Orange, "Buy", countClicks());
    // The button is moving when it is disabled, so the grey plate must hold with a motion running.
    pulse(buy.object);
    buy.button.setInteractable(false);
    stepFrames();
    click(screenPointOf(buy.object));
    EXPECT_EQ(buy.plate->sprite()->name, "btn_grey");
    EXPECT_EQ(clicks, 0);

    buy.button.setInteractable(true);
    press("Buy");
    EXPECT_EQ(buy.plate->sprite()->name, "btn_orange");
    // The colours of the label have to return along with the plate.
    EXPECT_EQ(buy.label->style().outlineColor, swatch(Hue::Orange).outline);
    // Still one: the click on the disabled button was not kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, TheWordsOfAButtonKeepClearOfItsIconAndOfAMarkOnItsCorner) {
    const ButtonParts login = addIconButton(canvas, "Login", at(0, 0, 364, 76), Hue::Cyan, "icon_friend",
                                            "Sign in to compare scores with friends and rivals");
    const Image& mark = addCornerIcon(login, "Reward", 56, {4, 8}, "icon_heart");
    stepFrames();

    const auto onCanvas = [this](const Object& part) {
        return canvas.worldTransform().inverse().bounds(part.worldTransform().bounds(part.rect()));
    };
    const Rect words = onCanvas(login.label->object());
    // The box may be wider than its words. With a box from 0 to 200 and words 120 wide, the words
    // start at 100 - 60 = 40, and the icon must end before that.
    const float wordsWidth = std::min(login.label->preferredSize().x, words.max.x - words.min.x);
    constexpr float kSomeRoom = 4;
    EXPECT_LE(onCanvas(login.icon->object()).max.x + kSomeRoom, words.centre().x - wordsWidth / 2);
    // On this side the whole box must stay clear of the mark, which is stricter than measuring the
    // words.
    EXPECT_LE(words.max.x, onCanvas(mark.object()).min.x);
}

TEST_F(KitTest, AnIconKeepsClearOfTheWordsAsTheyAreDrawnInEveryScript) {
    // A word too long for its box at full size is shrunk onto one line, wider than its two halves would be.
    for (const char* words : {"Сохранить", "Загрузить", "Save", "บันทึกข้อมูล", "クラウドに保存", "Speichern und laden"}) {
        const ButtonParts save = addIconButton(canvas, "Save", at(0, 0, 244, 84), Hue::Green, "icon_cloud_save", words);
        stepFrames();
        const auto onCanvas = [this](const Object& part) {
            return canvas.worldTransform().inverse().bounds(part.worldTransform().bounds(part.rect()));
        };
        const Text& label = *save.label;
        // Takes the size as drawn, because a label that was shrunk to fit is narrower than its
        // preferred size.
        const float wordsLeft = onCanvas(label.object()).centre().x - label.drawnSize().x / 2;
        // The outline is a share of the letter size: size 40 with an outline of 0.2 reaches 8
        // units beyond the letters.
        const float outlineReach = label.style().size * label.style().outline;
        constexpr float kSomeRoom = 4;
        EXPECT_LE(onCanvas(save.icon->object()).max.x + kSomeRoom, wordsLeft - outlineReach) << words;
        // The icon may not make room by sliding off the left end of the button.
        EXPECT_GE(onCanvas(save.icon->object()).min.x, onCanvas(save.object).min.x) << words;
        // The old button must be gone before the next round adds another under the same name.
        save.object.destroy();
        stepFrames();
    }
}

TEST_F(KitTest, TheLitDotFollowsASwipeToTheNextPage) {
    ScrollRect& pages = addPagedList(canvas, "Tips", at(0, 0, 500, 400));
    for (const char* name : {"First", "Second", "Third"})
        addPage(pages, name);
    stepFrames(2);
    // A swipe of 360 to the left, followed by a second for the page to settle.
    drag({560, 640}, {200, 640}, 30);
    runFor(1);

    std::vector<std::string> dots;
    for (const Image* dot : object("TipsDots").getAllInChildren<Image>())
        dots.push_back(dot->sprite()->name);
    EXPECT_THAT(dots, testing::ElementsAre("dot_off", "dot_on", "dot_off"));
    // The dots alone could change without the page, so the second page must also rest in place.
    EXPECT_NEAR(screenPointOf(object("Second")).x, 360, 1);
}

TEST_F(KitTest, AnIdleMotionRunsWhilePausedAndLeavesItsObjectAtRest) {
    Object& gift = addGroup(canvas, "Gift", at(30, 40, 100));
    Component& motion = bob(gift, {0, 10}, 1);
    frameTime().setScale(0);
    // A quarter of the one-second cycle brings the full swing of 10, so y goes from 40 to 50
    // although game time stands still.
    runFor(0.25f);
    EXPECT_NEAR(gift.anchoredPosition().y, 50, 0.5f);

    motion.setEnabled(false);
    // Compared exactly: a motion that is switched off must put back the resting place, not stop
    // near it.
    EXPECT_EQ(gift.anchoredPosition(), Vec2(30, 40));
}

} // namespace
} // namespace Glimmerstep::Kit
