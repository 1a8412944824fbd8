/*
 * Builds one crowded scene, lets it run for a moment, takes a screenshot and checks that the scene
 * comes down to a few batches. The add functions each fill one part of the screen, the UI parts
 * under a shared canvas object and the world parts as objects of their own. addHeadings gives that
 * shared object its Canvas component, and the scene must be complete before runFor, since the
 * picture and the DrawList are taken after it.
 */
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/draw/LightningLine.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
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

constexpr TextStyle outlined(float size) {
    return {.size = size, .outline = 0.12f, .outlineColor = Color::hex(0x1a0836), .drop = 0.08f};
}

// Picked by index: once each for the row in the world, and over and over for the cards of the
// scroll view.
constexpr std::array kGems{"block_red", "block_orange", "block_yellow", "block_green", "block_blue", "block_purple"};
// Each line is both drawn and, at the end, checked for missing glyphs, so a script added here is
// tested in both ways.
constexpr std::array kGreetings{"Welcome to the club! AVAST, 1,234", "Où est passée la fête ? Ça brille !",
                                "Chào mừng đến với câu lạc bộ đêm",  "Selamat datang di klub malam",
                                "Добро пожаловать в клуб, ёж!",      "ยินดีต้อนรับสู่คลับที่นี่ น้ำปั่น 24",
                                "クラブへようこそ！直角の骨 ★♪",     "클럽에 오신 것을 환영합니다",
                                "欢迎来到俱乐部，这里很热闹。",      "歡迎來到俱樂部，這裡很熱鬧。"};

/// One screen with every drawing and UI element. Set GLIMMERSTEP_SCREENSHOTS to look at it.
class ShowcaseTest : public EngineTest {
protected:
    Object& box(Vec2 centre, Vec2 size) { return m_canvas.addChild("Box").place(centre, size); }
    static Object& sprite(Vec2 position, std::string_view name) {
        Object& object = world().create("Sprite").setPosition(position);
        object.add<SpriteRenderer>(name);
        return object;
    }

    void addHeadings() {
        m_canvas.add<Canvas>();
        sprite({0, 0}, "backdrop_play1").setSorting(SortingLayer::Background);
        Object& ribbon = box({-220, 590}, {240, 68});
        ribbon.add<Image>("btn_pink");
        ribbon.add<Text>("Stage 27", outlined(32));

        TextStyle gold = outlined(56);
        gold.color = Color::hex(0xfff7b0);
        gold.bottomColor = Color::hex(0xffb400);
        box({50, 590}, {0, 0}).add<Text>("24,680", gold);
        box({270, 590}, {0, 0}).setRotation(12).setOpacity(0.6f).add<Text>("Fade", outlined(44));
    }

    void addLanguages() {
        Object& panel = box({-110, 335}, {500, 430});
        panel.add<Image>("panel_window");
        panel.add<Layout>(Layout::Settings{});
        // The lines get a size but no place, since Layout arranges them. Ten lines of 36 take 360
        // of the panel's 430, which leaves 70 for gaps and edges.
        for (const char* greeting : kGreetings)
            panel.addChild("Line").setSize({420, 36}).add<Text>(greeting, outlined(23));

        TextStyle wrapped{.size = 20, .alignment = Anchor::TopLeft, .wraps = true};
        float y = 480;
        for (const char* text : {"A long text wraps, and shrinks until all of it fits into its own box.",
                                 "同じ色のブロックを三つ並べると、消えます。", "จับคู่บล็อกสีเดียวกันสามชิ้นเพื่อทำลาย"}) {
            // The exchange hands over the old y and lowers it for the next note: 480, 355, 230.
            // With a height of 90 that leaves 35 between notes.
            Object& note = box({245, std::exchange(y, y - 125)}, {200, 90});
            note.add<Image>(Color::black().withAlpha(0.5f));
            note.add<Text>(text, wrapped);
        }
    }

    void addWorld() {
        for (int i = 0; i < std::ssize(kGems); ++i)
            sprite({-3.0f + 0.8f * static_cast<float>(i), 0.8f}, kGems[i]).setRotation(static_cast<float>(i) * 9);
        sprite({1.9f, 0.8f}, "block_discoball").get<SpriteRenderer>()->setColor(Color::hex(0x7aeaff));
        sprite({1.9f, 0.8f}, "fx_rays").setScale(0.6f).get<SpriteRenderer>()->setBlend(Blend::Additive);
        sprite({3.0f, 0.8f}, "block_green").get<SpriteRenderer>()->setMaskInteraction(MaskInteraction::VisibleOutside);
        world().create("Mask").setPosition({3.0f, 1.2f}).setSize({0.8f, 0.8f}).add<SpriteMask>();
        world().create("Score").setPosition({-2.6f, -0.6f}).add<Text>("+120", outlined(40));

        auto& bolt = world().create("Bolt").add<LightningLine>();
        bolt.setColor(Color::hex(0x1fbfff));
        bolt.setStartPoint({-3.2f, 0});
        // The bolt is given the block itself as its end, not a point. The pointer is to an object
        // that world() made, not to a temporary.
        bolt.setEndObject(&sprite({0.6f, -0.5f}, "block_blue"));
        world()
            .create("Sparks")
            .setPosition({2.2f, -0.4f})
            .add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx_star",
                                                          .burst = 30,
                                                          .speed = {120, 520},
                                                          .size = {20, 44},
                                                          .spin = {-200, 200},
                                                          .drag = 4,
                                                          .colors = {Color::hex(0xffd21f), Color::hex(0xff2e74)}});
    }

    void addControls() {
        // The same button in both states, so that a disabled one is in the picture too.
        for (const bool isInteractable : {true, false}) {
            Object& button = box({isInteractable ? -240 : -20, -180}, {200, 84});
            Object& face = button.addChild("Face").stretch();
            face.add<Image>("btn_green");
            face.add<Text>(isInteractable ? "Play" : "Disabled", outlined(34));
            button.add<Button>().setLook({.face = face});
            button.get<Button>()->setInteractable(isInteractable);
        }
        float x = 60;
        for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
            // x grows before it is used, so the coins sit at 140, 220 and 300, with 8 between
            // pictures 72 wide.
            auto& image = box({x += 80, -180}, {72, 72}).add<Image>("icon_goldcoin");
            image.setFill(fill);
            image.setFillAmount(0.66f);
        }

        Object& track = box({-170, -280}, {320, 34});
        track.add<Image>("gauge_track");
        auto& slider = track.add<Slider>();
        slider.setFill(track.addChild("Fill").add<Image>("gauge_cyan").object(), 34);
        slider.setHandle(track.addChild("Knob").setSize({52, 52}).add<Image>("slider_knob").object());
        slider.setValue(0.6f);

        Object& field = box({180, -280}, {300, 60});
        field.add<Image>("text_field");
        // The label starts empty and must exist before the InputField, which is built on it; the
        // text then goes in through the field.
        auto& label = field.addChild("Label").stretch(Insets::all(14)).add<Text>("", TextStyle{.size = 26});
        field.add<InputField>(label).setText("Typed text");
    }

    void addScrollView() {
        Object& view = box({0, -480}, {660, 270});
        view.add<Image>("panel_well");
        // Height 0 is only a start, as fitsContent lets the grid set it. 36 cards in 6 columns
        // make 6 rows, and 6 * 110 + 5 * 10 = 710 is far more than the view's 270, so there is
        // something to scroll.
        Object& content = view.addChild("Content").setSize({660, 0});
        content.add<Layout>(
            Layout::Settings{.flow = Layout::Flow::Grid, .spacing = 10, .gridColumns = 6, .fitsContent = true});
        for (int i = 0; i < 36; ++i) {
            Object& card = content.addChild("Card").setSize({96, 110});
            card.add<Image>("panel_card");
            card.addChild("Gem").place({0, 16}, {40, 40}).add<Image>(kGems[i % kGems.size()]);
            card.addChild("Count").place({0, -26}, {80, 30}).add<Text>(std::to_string(i * 37), outlined(18));
        }
        view.add<ScrollRect>(content, ScrollRect::Axis::Vertical);
    }

    Object& m_canvas = world().create("Canvas");
};

TEST_F(ShowcaseTest, EveryElementIsDrawnInAFewCalls) {
    addHeadings();
    addLanguages();
    addWorld();
    addControls();
    addScrollView();
    // Gives the burst of sparks time to spread before the picture is taken.
    runFor(0.25f);
    screenshot("showcase");

    DrawList list;
    list.gatherScene();
    // A batch has one texture, so the limit holds only while pictures and glyphs share a few. The
    // scroll view alone has 36 cards, each with a picture, a gem and a number.
    EXPECT_LE(list.batches().size(), 12U);
    for (const char* greeting : kGreetings)
        EXPECT_TRUE(hasGlyphsFor(greeting)) << greeting;
}

} // namespace
} // namespace Engine
