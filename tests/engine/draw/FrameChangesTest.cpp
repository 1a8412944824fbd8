/*
 * Feeds short runs of frames to FrameChanges and checks which pixel areas it asks to have drawn
 * again. The fixture turns each frame's quads into a DrawList with one Content record per batch,
 * and the tests ask whether chosen points lie in a returned area. FrameChanges remembers the frame
 * before, so a result depends on the call just before it, and looped cases call forget() between
 * them. The Opacity test stands apart and checks the hull computed from an image's alpha.
 */
#include "engine/draw/FrameChanges.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

constexpr Vec2 kScreen{320, 320};
/// Points are pixels, with y down as in the window.
const Transform kToPixels{{1, 0}, {0, -1}, {0, kScreen.y}};

/// Frames of a few quads, compared one after another as the renderer compares them.
class FrameChangesTest : public testing::Test {
protected:
    struct Quad {
        Rect rect;
        Color color = Color::white();
        TexturePtr texture;
        Rect uv{{0, 1}, {1, 0}};
        Blend blend = Blend::Normal;
    };

    /// The areas to draw again, in the frame of these quads, drawn in this order.
    std::vector<PixelRect> compare(const std::vector<Quad>& quads, glm::ivec2 outputSize = glm::ivec2(kScreen)) {
        m_list.begin(kScreen);
        for (const Quad& quad : quads)
            m_list.add(makeQuad({}, quad.rect, quad.uv, quad.color), quad.texture, quad.blend, m_list.screenRect());
        std::vector<FrameChanges::Content> contents;
        for (const DrawList::Batch& batch : m_list.batches()) {
            const auto opacity = m_opacities.find(batch.texture.get());
            // Indexing the map adds version 0 for a texture not seen before, the null one
            // included; textures made by textureOf have 2.
            contents.push_back({.version = m_versions[batch.texture.get()],
                                .opacity = opacity == m_opacities.end() ? nullptr : &opacity->second,
                                .isPlain = !batch.texture});
        }
        const std::span rects = m_changes.compare(m_list, kToPixels, outputSize, contents);
        return {rects.begin(), rects.end()};
    }

    /// A texture of one colour, with its alpha.
    TexturePtr textureOf(std::uint8_t alpha) {
        Pixels pixels = Pixels::blank(16, 16);
        for (std::size_t i = 3; i < pixels.rgba.size(); i += 4)
            pixels.rgba[i] = alpha;
        return textureOf(pixels);
    }

    /// A texture of these pixels, whose opacity the frames know.
    TexturePtr textureOf(const Pixels& pixels) {
        auto texture = std::make_shared<Texture>(pixels);
        // The key is an address, which a new texture may take over from a freed one, so an old
        // entry is replaced instead of kept.
        m_opacities.insert_or_assign(texture.get(),
                                     Opacity(pixels.rgba.data(), pixels.width, pixels.height, pixels.pitch()));
        m_versions[texture.get()] = 2;
        return texture;
    }

    // Takes a point with y up and flips it before the search: {40, 40} becomes pixel {40, 280}.
    static bool covers(const std::vector<PixelRect>& rects, Vec2 point) {
        const Vec2 pixel = kToPixels(point);
        return std::ranges::any_of(rects, [&](const PixelRect& rect) {
            return Rect{Vec2(rect.corner), Vec2(rect.corner + rect.size)}.contains(pixel);
        });
    }

    DrawList m_list;
    FrameChanges m_changes;
    std::map<const Texture*, Opacity> m_opacities;
    std::map<const Texture*, std::uint64_t> m_versions;
};

TEST_F(FrameChangesTest, AFrameLikeTheLastChangesNothingAndAMovedQuadChangesWhereItWasAndIs) {
    const Quad still{Rect{{0, 0}, {320, 320}}, Color::hex(0x203040)};
    const Quad moving{Rect{{20, 20}, {60, 60}}, Color::hex(0xff0000)};
    const std::vector first = compare({still, moving});
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].size, glm::ivec2(kScreen));

    EXPECT_THAT(compare({still, moving}), testing::IsEmpty());

    Quad moved = moving;
    moved.rect = {{200, 200}, {240, 240}};
    const std::vector changed = compare({still, moved});
    // The points are the middle of the old place, the middle of the new one, a corner that neither
    // touches, and a point halfway between. The last would be covered if both places were merged
    // into one box from 20 to 240.
    EXPECT_TRUE(covers(changed, {40, 40}));
    EXPECT_TRUE(covers(changed, {220, 220}));
    EXPECT_FALSE(covers(changed, {300, 20}));
    EXPECT_FALSE(covers(changed, {130, 130}));

    // A rounding of a fraction of a pixel is a change too.
    moved.rect.min.x += 0.01f;
    // The left edge goes from 200 to 200.01, which crosses no pixel centre, and still the quad
    // counts as changed.
    EXPECT_TRUE(covers(compare({still, moved}), {220, 220}));
}

TEST_F(FrameChangesTest, WhatChangesIsTheOrderTheColourTheBlendingTheTextureShownOrTheWindow) {
    const TexturePtr texture = textureOf(128);
    const Quad under{Rect{{0, 0}, {100, 100}}, Color::hex(0x00ff00), texture};
    const Quad over{Rect{{50, 50}, {150, 150}}, Color::hex(0x0000ff)};
    compare({under, over});

    // Both quads cover 50 to 100, so {75, 75} is where their order shows.
    EXPECT_TRUE(covers(compare({over, under}), {75, 75}));

    Quad faded = over;
    faded.color.a = 0.5f;
    EXPECT_TRUE(covers(compare({under, faded}), {120, 120}));

    faded.blend = Blend::Additive;
    EXPECT_TRUE(covers(compare({under, faded}), {120, 120}));

    // A different version stands for new pixels in the same texture. No quad differs, yet the area
    // of the textured one is due again, while {200, 200}, outside both, is not.
    m_versions[texture.get()] = 3;
    const std::vector repainted = compare({under, faded});
    EXPECT_TRUE(covers(repainted, {20, 20}));
    EXPECT_FALSE(covers(repainted, {200, 200}));

    const std::vector resized = compare({under, faded}, {321, 320});
    ASSERT_EQ(resized.size(), 1U);
    EXPECT_EQ(resized[0].size, glm::ivec2(321, 320));
}

TEST_F(FrameChangesTest, AChangeUnderAnOpaquePictureIsNoChangeAndOneUnderAClearOneIs) {
    struct Case {
        const char* cover;
        TexturePtr texture;
        float alpha;
        Blend blend;
        bool isHidden;
    };
    // The cases that do not hide are one step from it: alpha 254 in place of 255, a tint of 0.99,
    // and added light, which lets what is below show through even at full alpha.
    const std::vector<Case> cases{
        {"plain colour", nullptr, 1, Blend::Normal, true},
        {"opaque image", textureOf(255), 1, Blend::Normal, true},
        {"image with some alpha", textureOf(254), 1, Blend::Normal, false},
        {"faded plain colour", nullptr, 0.99f, Blend::Normal, false},
        {"added light", nullptr, 1, Blend::Additive, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cover);
        m_changes.forget();
        const Quad cover{Rect{{32, 32}, {288, 288}}, Color::white().withAlpha(test.alpha), test.texture,
                         Rect{{0, 1}, {1, 0}}, test.blend};
        Quad below{Rect{{100, 100}, {140, 140}}, Color::hex(0xff0000)};
        compare({below, cover});
        // The left edge moves from 100 to 110, well inside the cover's 32 to 288, so the change
        // shows only if the cover lets it through.
        below.rect.min.x += 10;
        const std::vector changed = compare({below, cover});
        EXPECT_EQ(changed.empty(), test.isHidden);
        if (test.isHidden) {
            EXPECT_TRUE(m_changes.isCovered({{64, 64}, {64, 64}}));
            // What lies beside the cover still shows.
            below.rect = {{0, 0}, {20, 20}};
            EXPECT_TRUE(covers(compare({below, cover}), {10, 10}));
            // This area reaches from 0 to 64 and the cover starts at 32, so part of it is open.
            EXPECT_FALSE(m_changes.isCovered({{0, 0}, {64, 64}}));
        }
    }
}

// Neither picture covers the red quad alone: it spans 90 to 110 and they meet at 100, so it is
// hidden only if their coverage is added up.
TEST_F(FrameChangesTest, OpaquePicturesThatMeetWithinACellHideWhatLiesBelowThemTogether) {
    struct Case {
        const char* meeting;
        /// Where the right picture begins; the left one ends at 100.
        float rightStart;
        TexturePtr texture;
        bool isHidden;
    };
    // Coverage is judged at pixel centres. A right picture from 100.4 still takes the centre at
    // 100.5, so no pixel is left open; from 101 it misses that centre, and the column between 100
    // and 101 shows what is below.
    const std::vector<Case> cases{
        {"edge to edge, in plain colour", 100, nullptr, true},
        {"edge to edge, as opaque images", 100, textureOf(255), true},
        {"within a pixel's centre of each other", 100.4f, textureOf(255), true},
        {"a pixel apart", 101, textureOf(255), false},
        {"edge to edge, as images with some alpha", 100, textureOf(254), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.meeting);
        m_changes.forget();
        // The window is not a whole number of cells wide: what lies beyond it counts as hidden.
        constexpr glm::ivec2 kOutput{310, 320};
        const Quad left{Rect{{0, 0}, {100, 320}}, Color::white(), test.texture};
        const Quad right{Rect{{test.rightStart, 0}, {310, 320}}, Color::white(), test.texture};
        Quad below{Rect{{90, 150}, {110, 170}}, Color::hex(0xff0000)};
        compare({below, left, right}, kOutput);
        below.rect.min.y += 4;
        EXPECT_EQ(compare({below, left, right}, kOutput).empty(), test.isHidden);
        EXPECT_EQ(m_changes.isCovered({{96, 128}, {32, 64}}), test.isHidden);
        if (test.isHidden) {
            EXPECT_TRUE(m_changes.isCovered({{288, 0}, {22, 320}}));
        }
    }
}

TEST_F(FrameChangesTest, WhatMovesWhereItsPictureIsClearChangesNothingThere) {
    // A light whose left half is wholly clear, and whose right half is faint: one texel is four pixels.
    const auto halfClear = [&](std::uint8_t leftAlpha) {
        Pixels pixels = Pixels::blank(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                pixels.rgba[pixels.offsetOf(x, y) + 3] = x < 32 ? leftAlpha : 40;
        return textureOf(pixels);
    };
    struct Case {
        const char* light;
        std::uint8_t leftAlpha;
        Blend blend;
    };
    // Alpha 1 is the counterexample: the smallest alpha that is not clear must count as a change.
    for (const Case& test : {Case{"blended", 0, Blend::Normal}, Case{"added", 0, Blend::Additive},
                             Case{"barely seen", 1, Blend::Normal}}) {
        SCOPED_TRACE(test.light);
        m_changes.forget();
        const Quad backdrop{Rect{{0, 0}, {320, 320}}, Color::hex(0x203040)};
        Quad light{Rect{{0, 0}, {256, 256}}, Color::white(), halfClear(test.leftAlpha), Rect{{0, 1}, {1, 0}},
                   test.blend};
        compare({backdrop, light});
        // The light moves by 4, one texel. {40, 100} is in its clear left half before and after,
        // as that half ends at 128 and then at 132; {200, 100} is in the faint half both times.
        light.rect = {{4, 0}, {260, 256}};
        const std::vector changed = compare({backdrop, light});
        EXPECT_TRUE(covers(changed, {200, 100}));
        EXPECT_EQ(covers(changed, {40, 100}), test.leftAlpha != 0);
    }

    // A picture clear all over changes nothing wherever it goes.
    const TexturePtr clear = textureOf(0);
    // This replaces the backdrop and the light as the frame before. Then both the place the
    // picture leaves and the one it takes count for nothing.
    compare({Quad{Rect{{0, 0}, {100, 100}}, Color::white(), clear}});
    EXPECT_THAT(compare({Quad{Rect{{150, 150}, {250, 250}}, Color::white(), clear}}), testing::IsEmpty());
}

TEST(OpacityTest, TheHullOfWhatIsSeenHoldsEveryTexelThatIsNotClearAndWhatFilteringReachesFromIt) {
    // A diamond in a square, and beside it a strip wholly clear.
    constexpr int kSide = 96;
    Pixels pixels = Pixels::blank(kSide + 32, kSide);
    const auto isSeen = [](int x, int y) { return std::abs(x - kSide / 2) + std::abs(y - kSide / 2) < 30; };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            pixels.rgba[pixels.offsetOf(x, y) + 3] = isSeen(x, y) ? 255 : 0;
    const Opacity opacity(pixels.rgba.data(), pixels.width, pixels.height, pixels.pitch());
    const Vec2 size(pixels.width, pixels.height);
    // Areas are given to seenHull in texture coordinates, so the square ends at 96 / 128 = 0.75 in
    // x and at 1 in y.
    const Rect square{{0, 0}, Vec2(kSide) / size};
    const std::vector<Vec2> hull = opacity.seenHull(square);
    ASSERT_GE(hull.size(), 3U);

    std::vector<Vec2> whole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Tests the square of three by three texels around a centre, that is the texel and its
    // neighbours. Clipping to the hull changes `around` in place, so its area is taken first; if
    // nearly all of it is left, the hull holds it. The factor 0.999 allows for rounding.
    const auto holds = [&](Vec2 texel) {
        std::vector<Vec2> around{(texel + Vec2(-1.5f, -1.5f)) / size, (texel + Vec2(1.5f, -1.5f)) / size,
                                 (texel + Vec2(1.5f, 1.5f)) / size, (texel + Vec2(-1.5f, 1.5f)) / size};
        const float area = areaOf(around);
        std::vector<Vec2> scratch;
        clipToConvex(around, hull, scratch);
        return areaOf(around) > area * 0.999f;
    };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (isSeen(x, y)) {
                ASSERT_TRUE(holds(Vec2(x, y) + 0.5f)) << x << ", " << y;
            }
    // It leaves out most of the corners, which are clear, and is cut to the square.
    const std::vector<Vec2> corners = hull;
    // Clipping the full texture to the hull leaves the hull's own area. The square's is 0.75, so
    // the limit is 0.525; the diamond fills about a fifth of the square, which leaves room for a
    // coarse hull.
    std::vector<Vec2> scratch;
    clipToConvex(whole, corners, scratch);
    EXPECT_LT(areaOf(whole),
              0.7f * areaOf(std::vector<Vec2>{
                         square.min, {square.max.x, square.min.y}, square.max, {square.min.x, square.max.y}}));
    EXPECT_THAT(opacity.seenHull({{float(kSide) / size.x, 0}, {1, 1}}), testing::IsEmpty());
}

TEST_F(FrameChangesTest, ManyScatteredChangesAreJoinedIntoAFewAreasThatCoverThemAll) {
    std::vector<Quad> quads;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 8; ++column)
            quads.push_back({Rect::around({float(8 + column * 40), float(8 + row * 64)}, Vec2(4))});
    compare(quads);
    for (Quad& quad : quads)
        quad.color = Color::hex(0x808080);
    const std::vector changed = compare(quads);
    // The number of areas is capped, so the forty quads have to share them. An area may take in
    // pixels that did not change, but each changed quad must still be covered.
    EXPECT_LE(changed.size(), FrameChanges::kMostRects);
    for (const Quad& quad : quads)
        EXPECT_TRUE(covers(changed, quad.rect.centre()));
}

} // namespace
} // namespace Engine
