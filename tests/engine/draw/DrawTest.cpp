/*
 * Checks drawing from the finished pixels down to the batches behind them. The pixel tests build a
 * small scene on a canvas, step a frame, capture the screen and compare single points, once for
 * each renderer named. The draw list tests need no screen: they add quads and look at the number,
 * order and vertices of the batches. The rest covers reading images, the life of textures and the
 * number of particles alive over time.
 */
#include "engine/core/Random.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/draw/LightningLine.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/ShadedMesh.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/engine/EngineTest.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Engine {
namespace {

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xffffff, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

// Compares red, green and blue one by one and allows a difference of 3 in each, for rounding in
// blending and filtering: 0x7f7f7f is near 0x808080, but 0x840080 is not near 0x800080.
MATCHER_P(IsNear, rgb, fmt::format("is near {:06x}", rgb)) {
    *result_listener << fmt::format("{:06x}", arg);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 255) - static_cast<int>(rgb >> shift & 255)) <= 3;
    });
}

/// A picture of 40 by 40 points: `inner`, with a rim of 10 points.
Pixels framed(std::uint32_t rim, std::uint32_t inner) {
    Pixels pixels = Pixels::blank(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The smallest distance to an edge decides: column 9 is still rim, column 10 is
            // inside, so the inner part is the 20 by 20 square from 10 to 29. The colour moves up
            // a byte to make room for full opacity.
            const std::uint32_t rgba = (std::min({x, y, 39 - x, 39 - y}) < 10 ? rim : inner) << 8 | 255;
            for (int channel = 0; channel < 4; ++channel)
                pixels.rgba[pixels.offsetOf(x, y) + channel] = rgba >> (24 - 8 * channel);
        }
    }
    return pixels;
}

/// Looks at the pixels of a small screen whose origin is in the middle. The parameter names SDL's renderer.
class PixelTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    PixelTest() {
        // SDL reads the variable when the renderer is made, so it is set before the display is
        // attached. It is removed at once, so that it does not reach later tests in this process.
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        attachDisplay();
        unsetenv("SDL_RENDER_DRIVER");
        screen().setSize({200, 200});
        m_canvas.add<Canvas>();
    }

    // Children are drawn in the order they are added, so a later box covers an earlier one.
    Object& box(Vec2 centre, Vec2 size) { return m_canvas.addChild("Box").place(centre, size); }

    // Steps a frame first, so changes made just before the call are in the picture. Coordinates
    // start in the middle with y upwards, while rows count downwards: (0, 70) is column 100, row
    // 30. With 200 pixels a side, x may go from -100 to 99 and y from -99 to 100.
    std::uint32_t colorAt(int x, int y) {
        stepFrames();
        const Pixels pixels = *screen().capture();
        const std::uint8_t* pixel = &pixels.rgba[pixels.offsetOf(100 + x, 100 - y)];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    Object& m_canvas = world().create("Canvas");
};

INSTANTIATE_TEST_SUITE_P(Renderers, PixelTest, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

TEST_P(PixelTest, TintOpacityAndBlendingCombine) {
    const SpritePtr white = makeSprite(framed(kWhite, kWhite));
    const auto layer = [&](float x, std::uint32_t rgb) -> Image& {
        auto& image = box({x, 0}, {100, 100}).add<Image>(Color::hex(rgb));
        image.setSprite(white);
        return image;
    };
    // The layers are 100 wide, so red spans -50 to 50, green ends at -20 and blue begins at 20. At
    // -35 green is added to red and gives yellow; at 35 half of blue over red gives 0x800080.
    layer(0, kRed);
    layer(-70, kGreen).setBlend(Blend::Additive);
    layer(70, kBlue).object().setOpacity(0.5f);

    EXPECT_THAT(colorAt(0, 0), IsNear(kRed));
    EXPECT_THAT(colorAt(-35, 0), IsNear(0xffff00));
    EXPECT_THAT(colorAt(35, 0), IsNear(0x800080));
    EXPECT_THAT(colorAt(0, 70), IsNear(kBlack));
}

TEST_P(PixelTest, ANineSliceKeepsItsBorderAndFillsUncoverIt) {
    // A copy, so that setting the border leaves the sprite from makeSprite as it was.
    auto sprite = std::make_shared<Sprite>(*makeSprite(framed(kRed, kGreen)));
    // Two more than the red rim: the innermost texels of the border are green already, so no red
    // is drawn out into the stretched middle.
    sprite->border = Insets::all(12);
    auto& image = box({0, 0}, {160, 160}).add<Image>();
    image.setSprite(sprite);
    // The box begins at -80, so these points lie 6 and 16 from its edge, on either side of the
    // border of 12. Were the whole picture stretched fourfold, the rim would be 40 wide and the
    // second point red too.
    EXPECT_THAT(colorAt(-74, 0), IsNear(kRed));
    EXPECT_THAT(colorAt(-64, 0), IsNear(kGreen));

    // A quarter of 160 is 40, so the filled part ends at -40, between the points -45 and -35. All
    // the points lie in the green middle, so black can only come from the fill.
    image.setFillAmount(0.25f);
    using Case = std::tuple<Image::Fill, glm::ivec2, glm::ivec2>;
    for (const auto& [fill, shown, hidden] :
         {Case{Image::Fill::Horizontal, {-45, 0}, {-35, 0}}, Case{Image::Fill::Vertical, {0, -45}, {0, -35}},
          Case{Image::Fill::Radial, {20, 10}, {20, -10}}}) {
        image.setFill(fill);
        EXPECT_THAT(colorAt(shown.x, shown.y), IsNear(kGreen));
        EXPECT_THAT(colorAt(hidden.x, hidden.y), IsNear(kBlack));
    }
}

TEST_P(PixelTest, ClippingCutsATurnedPictureWithoutSqueezingIt) {
    // The window reaches from x = 0 to 100, and the picture, placed at -50 within it, is centred
    // on the window's left edge. Its left half must be cut off.
    Object& window = box({50, 0}, {100, 200}).setClipsChildren(true);
    window.addChild("Picture")
        .place({-50, 0}, {120, 120})
        .setRotation(45)
        .add<Image>()
        .setSprite(makeSprite(framed(kRed, kGreen)));

    EXPECT_THAT(colorAt(-4, 0), IsNear(kBlack));
    EXPECT_THAT(colorAt(4, 0), IsNear(kGreen));
    // At threefold size the green square reaches 30 from the centre and the picture 60. Turned by
    // 45 degrees their corners lie at about 42 and 85 on the x axis, so 65 is red. An unturned
    // picture would already have ended, and one squeezed into the window would show other colours
    // here.
    EXPECT_THAT(colorAt(65, 0), IsNear(kRed));
}

TEST_P(PixelTest, APictureWithClearMarginsShowsAllThatIsNotClearWhereverItIsTurned) {
    // A green diamond whose tips come within a texel of the picture's edges, in a picture that is clear elsewhere.
    Pixels pixels = Pixels::blank(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::abs(x - 32) + std::abs(y - 32) < 31)
                pixels.rgba[pixels.offsetOf(x, y) + 1] = pixels.rgba[pixels.offsetOf(x, y) + 3] = 255;
    // A blue ground shows where the picture is clear, and tells that apart from a screen on which
    // nothing was drawn.
    box({0, 0}, {200, 200}).add<Image>().setColor(Color::hex(kBlue));
    for (const float turn : {0.0f, 30.0f}) {
        SCOPED_TRACE(turn);
        Object& picture = box({0, 0}, {128, 128}).setRotation(turn);
        picture.add<Image>().setSprite(makeSprite(pixels));
        const float radians = glm::radians(turn);
        const auto turned = [&](Vec2 point) {
            // glm takes a matrix by columns, so this turns anticlockwise with y upwards: at 30
            // degrees (0, 54) goes to about (-27, 47).
            return glm::ivec2(glm::round(
                glm::mat2(std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)) * point));
        };
        // A point three texels inside each tip, the middle, and one beyond a tip; a texel is two pixels.
        for (const Vec2 inside : {Vec2(0, 54), Vec2(54, 0), Vec2(0, -54), Vec2(-54, 0), Vec2(0, 0)}) {
            const glm::ivec2 at = turned(inside);
            EXPECT_THAT(colorAt(at.x, at.y), IsNear(kGreen)) << inside.x << ", " << inside.y;
        }
        // 64 pixels are 32 texels, the very edge of the picture, where the diamond has already
        // ended.
        const glm::ivec2 beyond = turned({0, 64});
        EXPECT_THAT(colorAt(beyond.x, beyond.y), IsNear(kBlue));
        // Destroyed before the next turn, or its green would still show beneath the turned
        // picture.
        picture.destroy();
    }
}

TEST_P(PixelTest, OverlappingMasksShowOrHideASpriteOnlyWhileActive) {
    // The object has no size of its own: the sprite renderer takes the 40 points of the sprite,
    // times 4, so the square reaches from -80 to 80.
    auto& sprite = box({0, 0}, {0, 0}).setScale(4).setOpacity(0.5f).add<SpriteRenderer>();
    sprite.setSprite(makeSprite(framed(kWhite, kWhite)));
    // The masks span -50 to 10 and -10 to 50 across, and both -30 to 30 in height. The middle lies
    // in both, (-30, 0) in the first alone and (0, 50) in neither.
    Object& mask = box({-20, 0}, {60, 60}).add<SpriteMask>().object();
    box({20, 0}, {60, 60}).add<SpriteMask>();

    sprite.setMaskInteraction(MaskInteraction::VisibleInside);
    // Half opaque, so that drawing the sprite once for each mask would be seen: two layers of half
    // white would give about 0xbf, not 0x80.
    EXPECT_THAT(colorAt(0, 0), IsNear(0x808080));
    EXPECT_THAT(colorAt(0, 50), IsNear(kBlack));

    sprite.setMaskInteraction(MaskInteraction::VisibleOutside);
    EXPECT_THAT(colorAt(-30, 0), IsNear(kBlack));
    EXPECT_THAT(colorAt(0, 50), IsNear(0x808080));
    mask.setActive(false);
    EXPECT_THAT(colorAt(-30, 0), IsNear(0x808080));
}

TEST_P(PixelTest, LightningFollowsItsTargetUntilThatIsGone) {
    Object& target = world().create("Target").setPosition({0.8f, 0});
    auto& bolt = world().create("Bolt").add<LightningLine>();
    bolt.setEndObject(&target);
    // A world unit is 100 pixels here, so the bolt runs from the middle to 80, and 78 lies just
    // before its end. Anything but black counts, as the bolt's exact colour is of no concern.
    EXPECT_NE(colorAt(78, 0), kBlack);

    target.setPosition({0, 0.8f});
    // The old place has to go dark as well, which shows that the bolt has moved and not just
    // gained a second line.
    EXPECT_EQ(colorAt(78, 0), kBlack);
    EXPECT_NE(colorAt(0, 78), kBlack);

    // The bolt itself is not destroyed. It must stop drawing once the object it was given is gone.
    target.destroy();
    EXPECT_EQ(colorAt(0, 78), kBlack);
}

TEST_P(PixelTest, AShadedGridBlendsTheStrengthsOfItsCorners) {
    Object& below = box({0, 0}, {200, 200});
    below.add<Image>().setColor(Color::hex(kBlue));
    // Hidden for now, so that the first checks see the mesh against black.
    below.setOpacity(0);
    // Three columns, two rows: the left cell has no strength, the right one rises from none to full.
    auto& mesh = box({0, 0}, {10, 10}).add<ShadedMesh>();
    // Points go row by row, the lower row first, and the 3 is the number of columns. Strength
    // rises along x from 0 at -10 to 1 at 90, which makes it one half at 40.
    mesh.setGrid({{{-90, -50}, 0}, {{-10, -50}, 0}, {{90, -50}, 1}, {{-90, 50}, 0}, {{-10, 50}, 0}, {{90, 50}, 1}}, 3);
    mesh.setColor(Color::hex(kRed));
    EXPECT_THAT(colorAt(-50, 0), IsNear(kBlack));
    EXPECT_THAT(colorAt(40, 0), IsNear(0x800000));
    // The pixel's centre is at 88.5, so the strength is 0.985 and red is 251, or 0xfb. With half
    // the opacity below, 0x7d is added to the blue.
    EXPECT_THAT(colorAt(88, 0), IsNear(0xfb0000));

    // Added to what lies below it, faded with its object.
    below.setOpacity(1);
    mesh.setBlend(Blend::Additive);
    mesh.object().setOpacity(0.5f);
    EXPECT_THAT(colorAt(-50, 0), IsNear(kBlue));
    EXPECT_THAT(colorAt(88, 0), IsNear(0x7d00ff));
}

TEST_P(PixelTest, APictureDrawnATexelToAPixelShowsItsTexelsAndIsFilteredOtherwise) {
    // Columns one texel wide, white and black by turns.
    Pixels stripes = Pixels::blank(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; x += 2)
            std::ranges::fill_n(&stripes.rgba[stripes.offsetOf(x, y)], 4, std::uint8_t{255});
    // The odd columns are black but opaque. Left clear, they would show whatever lies behind them.
    for (int y = 0; y < 40; ++y)
        for (int x = 1; x < 40; x += 2)
            stripes.rgba[stripes.offsetOf(x, y) + 3] = 255;
    const SpritePtr sprite = makeSprite(stripes);
    // From the pixel at x = -20 on, each pixel shows one texel.
    Object& picture = box({0, 0}, {40, 40});
    picture.add<Image>().setSprite(sprite);
    // The picture covers the pixels -20 to 19, which show columns 0 to 39: even ones are white,
    // odd ones black.
    EXPECT_THAT(colorAt(-20, 0), IsNear(kWhite));
    EXPECT_THAT(colorAt(-19, 0), IsNear(kBlack));
    if (std::string_view(GetParam()) == "software")
        return; // Which always takes the nearest texel, and rounds the far edge its own way.
    EXPECT_THAT(colorAt(19, 0), IsNear(kBlack));

    // Half a pixel across, or a little larger, a pixel falls between texels, and filtering mixes them.
    picture.setLocalPosition({0.5f, 0});
    // The centre of each pixel now falls on the border of two texels, so white and black mix in
    // equal parts.
    EXPECT_THAT(colorAt(-10, 0), IsNear(0x808080));
    picture.setLocalPosition({0, 0}).setScale({1.05f, 1});
    // Here the pixel's centre falls between columns 10 and 11, a little nearer the white one. Only
    // a mixture is asked for, not an exact grey.
    EXPECT_THAT(colorAt(-10, 0), testing::Not(testing::AnyOf(IsNear(kWhite), IsNear(kBlack))));
}

// A quad without a texture can join a textured batch by using that texture's white pixel, which
// saves a batch. The checks put the size limit for this somewhere between 40 and 200, and addPlain
// keeps even a small quad apart.
TEST(DrawListTest, OnlyASmallPlainPolygonTakesAWhiteTexelFromATexture) {
    const TexturePtr texture = std::make_shared<Texture>(Pixels::blank(1, 1));
    texture->setWhitePixel({0, 0});
    DrawList list;
    const auto batchesAfter = [&](float side, bool isPlainOnly) {
        // Starts the list afresh, so that each call counts only its own two quads.
        list.begin(Screen::kPortrait);
        list.add(makeQuad({}, Rect::around({300, 300}, Vec2(20)), {}, Color::white()), texture, Blend::Normal,
                 list.screenRect());
        const Quad plain = makeQuad({}, Rect::around({400, 400}, Vec2(side)), {}, Color::white());
        if (isPlainOnly)
            list.addPlain(plain, Blend::Normal, list.screenRect());
        else
            list.add(plain, nullptr, Blend::Normal, list.screenRect());
        return list.batches().size();
    };
    EXPECT_EQ(batchesAfter(40, false), 1U);
    EXPECT_EQ(batchesAfter(200, false), 2U);
    EXPECT_EQ(batchesAfter(40, true), 2U);
}

TEST(DrawListTest, BatchingNeverChangesWhichOfTwoOverlappingQuadsIsOnTop) {
    // Each quad carries its number in the red channel, which holds 0 to 255, so there can be no
    // more than 256 of them.
    constexpr int kQuads = 250;
    std::vector<TexturePtr> textures{nullptr};
    for (int i = 0; i < 3; ++i)
        textures.push_back(std::make_shared<Texture>(Pixels::blank(1, 1)));
    textures.back()->setWhitePixel({0, 0});

    DrawList list;
    list.begin(Screen::kPortrait);
    Random random(7);
    std::vector<Rect> rects;
    for (int i = 0; i < kQuads; ++i) {
        rects.push_back(Rect::around({random.range(50, 670), random.range(50, 1230)}, Vec2(random.range(10, 90))));
        const Color number = Color::hex(i << 16);
        // The index goes from 0 to 3, where 0 is no texture at all. Such quads may join batches of
        // the last texture, the one with a white pixel, so that path is tested too.
        list.add(makeQuad({}, rects.back(), {}, number), textures[random.range(0, 4)], Blend::Normal,
                 list.screenRect());
    }

    std::vector<int> drawn;
    for (const DrawList::Batch& batch : list.batches())
        for (std::size_t i = 0; i < batch.vertices.size(); i += 4)
            drawn.push_back(batch.vertices[i].color.r);
    ASSERT_EQ(drawn.size(), kQuads);
    // Quads may change places for better batches, but only if they do not overlap: of any two
    // drawn in reverse order, the rectangles must have nothing in common.
    for (int later = 0; later < kQuads; ++later)
        for (int earlier = 0; earlier < later; ++earlier)
            ASSERT_TRUE(drawn[earlier] < drawn[later] ||
                        rects[drawn[earlier]].intersection(rects[drawn[later]]).isEmpty());
    // Shows that quads really are regrouped: with textures picked at random and the order kept,
    // there would be well over a hundred batches.
    EXPECT_LT(list.batches().size(), 30U);
}

using SpriteTest = EngineTest;

TEST_F(SpriteTest, AnImageSurvivesPngAndOtherBytesAreRefused) {
    Pixels pixels = framed(kRed, kBlue);
    // Makes the first pixel partly transparent. The bytes must come back exactly, so colour may
    // not be multiplied by opacity on the way.
    pixels.rgba[3] = 77;
    const std::vector<std::uint8_t> png = encodePng(pixels);

    EXPECT_EQ(decodeImage(png).value().rgba, pixels.rgba);
    EXPECT_FALSE(decodeImage(std::span(png).first(png.size() / 2)));
    EXPECT_FALSE(decodeImage({}));
    // A well-formed picture, refused for its format and not for being broken.
    const std::string_view svg = R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)";
    EXPECT_FALSE(decodeImage(std::vector<std::uint8_t>(svg.begin(), svg.end())));
}

TEST_F(SpriteTest, AnImageIsMeasuredByItsHeaderAlone) {
    EXPECT_EQ(declaredImageSize(encodePng(Pixels::blank(3, 2))), glm::ivec2(3, 2));
    // The start of a JPEG: a segment, a fill byte and the frame header of a picture 8192 wide and 4096 high.
    const std::vector<std::uint8_t> jpeg{0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 'J',  'F',  0xff, 0xff,
                                         0xc2, 0x00, 0x11, 0x08, 0x10, 0x00, 0x20, 0x00, 0x03};
    EXPECT_EQ(declaredImageSize(jpeg), glm::ivec2(8192, 4096));
    // Cut off before the size is reached, so there is no answer, rather than a guess or a read
    // past the end.
    EXPECT_FALSE(declaredImageSize(std::span(jpeg).first(12)));

    // The limit itself is still allowed, one more is not, and it holds for the height as it does
    // for the width.
    EXPECT_TRUE(decodeImage(encodePng(Pixels::blank(kLargestDecodedSide, 1))));
    EXPECT_FALSE(decodeImage(encodePng(Pixels::blank(1, kLargestDecodedSide + 1))));
}

TEST_F(SpriteTest, ABackdropIsSharedWhileShownAndThenLetGo) {
    Object& scene = world().create("Backdrop");
    // A weak pointer watches the texture without keeping it alive.
    const std::weak_ptr<Texture> texture = scene.add<SpriteRenderer>("backdrop_play1").sprite()->texture;
    EXPECT_EQ(findSprite("backdrop_play1")->texture, texture.lock());

    scene.destroy();
    // Destruction takes effect at the end of a frame, so the texture can go only after this step.
    stepFrames();
    EXPECT_TRUE(texture.expired());
}

TEST_F(SpriteTest, AMissingSpriteOrImageFileIsReportedAndTheFrameGoesOn) {
    world().create("Unknown").add<SpriteRenderer>("no_such_sprite");
    expectError("no_such_sprite");

    const auto lost = std::make_shared<Texture>("lost.png", glm::ivec2(1));
    world().create("Lost").add<SpriteRenderer>().setSprite(
        std::make_shared<Sprite>(Sprite{.size = Vec2(9), .texture = lost}));
    attachDisplay();
    // The first draw comes upon the file that cannot be read, and the error is expected after it.
    // The second shows that drawing goes on with the same broken texture still in the scene.
    screen().draw();
    expectError("lost.png");
    screen().draw();
}

class ParticleTest : public EngineTest {
protected:
    // Gathers the scene without a display and counts four vertices to a particle. It looks at the
    // first batch only, so the particles must be all there is to draw and share one batch.
    static std::size_t particlesDrawn() {
        DrawList list;
        list.gatherScene();
        return list.batches().empty() ? 0 : list.batches().front().vertices.size() / 4;
    }

    Object& m_object = world().create("Particles");
};

TEST_F(ParticleTest, ABurstDiesAndBeginsAnewWithItsObject) {
    auto& burst = m_object.add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx_dot", .burst = 12});
    runFor(0.5f);
    // No particle may have died at 0.5 s and none may be left at 0.7 s, so the default lifetime
    // has to fall between the two.
    EXPECT_EQ(particlesDrawn(), 12U);
    EXPECT_TRUE(burst.isAlive());
    runFor(0.2f);
    EXPECT_EQ(particlesDrawn(), 0U);
    EXPECT_FALSE(burst.isAlive());

    m_object.setActive(false).setActive(true);
    // Reactivating the object restarts the burst at once, before any frame has run.
    EXPECT_TRUE(burst.isAlive());
}

TEST_F(ParticleTest, ALoopHoldsItsNumberAndOutlivesItsStopByOneLifetime) {
    auto& fountain = m_object.add<ParticleSystem>(
        ParticleSystem::Settings{.sprite = "fx_dot", .rate = 20, .loops = true, .lifetime = {1}});
    runFor(30);
    // At 20 a second with a lifetime of 1 s, births and deaths balance at 20. One more or less is
    // allowed for where a birth falls within a frame.
    EXPECT_NEAR(particlesDrawn(), 20, 1);

    fountain.stop();
    runFor(0.5f);
    // Half a lifetime after the stop the older half is gone. The system counts as alive while
    // particles remain, and at 1.1 s the last have died.
    EXPECT_NEAR(particlesDrawn(), 10, 1);
    EXPECT_TRUE(fountain.isAlive());
    runFor(0.6f);
    EXPECT_FALSE(fountain.isAlive());
}

} // namespace
} // namespace Engine
