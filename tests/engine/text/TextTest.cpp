/*
 * Checks text from line breaking up to the pixels on the screen. The first fixture works on Fonts,
 * Typesetter and GlyphAtlas directly, with no scene. The second puts Text components into a world,
 * steps frames and measures the lit pixels of a captured picture, or counts the patches of the
 * texture that the text is drawn from.
 */
#include "engine/text/Text.h"

#include "engine/draw/Display.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "tests/support/engine/EngineTest.h"

#include <set>

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class TypesetterTest : public testing::Test {
protected:
    /// Spaces are not drawn, so they are not in the result.
    Lines wrap(std::string_view text, float ems) {
        Lines lines;
        // At font size 1 the width is in ems, and with no limit on the height only the width
        // decides where lines end.
        const TextFrame frame{.size = {ems, TextFrame::kUnbounded}, .fontSize = 1, .wrap = true};
        for (const TextLayout::Line& line : m_typesetter.layOut(text, frame).lines) {
            // A line is added before its glyphs, so an empty one stays in the result as an empty
            // string.
            lines.emplace_back();
            for (const TextLayout::Placed& placed : line.glyphs)
                lines.back() += placed.glyph->text;
        }
        return lines;
    }

    Fonts m_fonts;
    Typesetter m_typesetter{m_fonts};
};

TEST_F(TypesetterTest, LinesBreakByTheRulesOfTheirScript) {
    EXPECT_EQ(wrap("one two three", 5), (Lines{"onetwo", "three"}));
    EXPECT_EQ(wrap("a\n\nb\r\nc", 9), (Lines{"a", "", "b", "c"}));
    // Four characters of one em fit in 4.1, but then the full stop would begin the second line, so
    // the character before it moves down too.
    EXPECT_EQ(wrap("消えます。次", 4.1f), (Lines{"消えま", "す。次"})) << "no line begins with a full stop";
    EXPECT_EQ(wrap("클럽에 환영합니다", 6), (Lines{"클럽에", "환영합니다"})) << "Korean words stay whole";
    EXPECT_EQ(wrap("ภาษาไทย", 3.4f), (Lines{"ภาษา", "ไทย"})) << "Thai has no spaces between its words";
    EXPECT_EQ(wrap("WW", 0.1f), (Lines{"W", "W"}));
    EXPECT_EQ(wrap("a\xff", 9), (Lines{"a\uFFFD"}));
}

TEST_F(TypesetterTest, AWordShrinksBeforeItIsSplit) {
    const TextLayout layout =
        m_typesetter.layOut("Congratulations", {.size = {200, 200}, .fontSize = 32, .minFontSize = 16, .wrap = true});
    EXPECT_EQ(layout.lines.size(), 1U);
    EXPECT_FALSE(layout.overflows);
    EXPECT_NEAR(layout.extent().x, 195, 5);
}

TEST_F(TypesetterTest, EachScriptHasItsFontAndTheLanguagePicksTheFormOfHanCharacters) {
    const std::set faces{m_fonts.glyph("A").face, m_fonts.glyph("Ж").face, m_fonts.glyph("ที่").face,
                         m_fonts.glyph("한").face, m_fonts.glyph("骨").face};
    EXPECT_EQ(faces.size(), 5U);
    EXPECT_EQ(m_fonts.glyph("ộ").face, m_fonts.glyph("A").face);
    EXPECT_LT(m_fonts.kerning(m_fonts.glyph("A"), m_fonts.glyph("V")), 0);

    const GlyphBitmap japanese = m_fonts.rasterise(m_fonts.glyph("骨"), 32, 0);
    m_fonts.setLanguage("zh_CN");
    const GlyphBitmap simplified = m_fonts.rasterise(m_fonts.glyph("骨"), 32, 0);
    EXPECT_NE(simplified.coverage, japanese.coverage);
    // Both ways of naming the traditional characters find them.
    for (const char* traditional : {"zh_TW", "zh-Hant"}) {
        m_fonts.setLanguage(traditional);
        EXPECT_NE(m_fonts.rasterise(m_fonts.glyph("骨"), 32, 0).coverage, simplified.coverage) << traditional;
    }
}

TEST_F(TypesetterTest, AnOutlineSurroundsItsGlyphEvenly) {
    for (const char* cluster : {"g", "j", "Ế", "Ж", "ปั้", "น้ำ", "骨"}) {
        const GlyphBitmap body = m_fonts.rasterise(m_fonts.glyph(cluster), 64, 0);
        const GlyphBitmap outline = m_fonts.rasterise(m_fonts.glyph(cluster), 64, 8);
        for (const int axis : {0, 1}) {
            // An outline of 8 moves the origin by 8 and adds 8 on both sides, 16 in all; the
            // tolerance of 1 allows for rounding to pixels.
            EXPECT_NEAR(outline.origin[axis] - body.origin[axis], 8, 1) << cluster;
            EXPECT_NEAR(outline.size[axis] - body.size[axis], 16, 1) << cluster;
        }
    }
}

TEST_F(TypesetterTest, AFullAtlasBeginsAnew) {
    GlyphAtlas atlas(m_fonts);
    // A weak pointer does not keep the texture alive, so it tells when the atlas has let go of it.
    // The 143 sizes from 257 to 399 are there to fill the atlas.
    const std::weak_ptr<Texture> first = atlas.picture(m_fonts.glyph("W"), 256, 0).texture;
    for (int size = 257; size < 400; ++size)
        ASSERT_TRUE(atlas.picture(m_fonts.glyph("W"), size, 0).texture);

    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(atlas.picture(m_fonts.glyph("W"), 256, 0).texture);
}

class TextTest : public EngineTest {
protected:
    TextTest() { m_canvas.add<Canvas>(); }

    /// Around all the pixels that are lit, in screen points.
    Rect ink() {
        attachDisplay();
        stepFrames();
        const Pixels pixels = *screen().capture();
        // Starts inside out, so the first lit pixel sets both corners; with nothing lit it is
        // returned that way. Rows run from the top, so y is turned over, and the 1 added to the
        // upper corner takes in the whole pixel.
        Rect bounds{screen().size(), Vec2(0)};
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (const Vec2 point(x, pixels.height - 1 - y); pixels.rgba[pixels.offsetOf(x, y)] > 128)
                    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point + 1.0f)};
        return bounds;
    }

    // Looks only at the first batch's texture, so the text must be what is drawn first.
    static std::size_t glyphsRasterised() {
        DrawList list;
        list.gatherScene();
        return list.batches().front().texture->patches().size();
    }

    Object& m_canvas = world().create("Canvas");
    Object& m_label = m_canvas.addChild("Label");
};

TEST_F(TextTest, ATextIsCentredOnItsCapitalsAndStaysInItsBoxWhenItChanges) {
    auto& text = m_label.setSize({200, 80}).add<Text>("H", TextStyle{.size = 60});
    EXPECT_LE(glm::distance(ink().centre(), screen().rect().centre()), 1.5f);

    text.setText("Wide words");
    // The text wants more than 300 in a box of 200, so it shrinks to about 194. In the box of 100
    // below it cannot shrink far enough and overflows.
    EXPECT_GT(text.preferredSize().x, 300);
    EXPECT_FALSE(text.overflows());
    EXPECT_NEAR(ink().size().x, 194, 6);

    m_label.setSize({100, 80});
    EXPECT_TRUE(text.overflows());
}

TEST_F(TextTest, ATextInTheWorldIsMeasuredInPointsAndAlignedOnItsObject) {
    world().create("Score").setPosition({1, 1}).add<Text>("H", TextStyle{.size = 100, .alignment = Anchor::Left});
    const Rect drawn = ink();
    EXPECT_NEAR(drawn.min.x, 465, 5);
    EXPECT_NEAR(drawn.centre().y, 740, 1.5);
    EXPECT_NEAR(drawn.size().y, 73, 2);
}

TEST_F(TextTest, GlyphsComeBackAfterLargeImagesHavePushedThemOutOfTheRenderer) {
    m_label.add<Text>("Back again");
    const Rect before = ink();

    m_label.setActive(false);
    Object& images = world().create("Images");
    // Five images of 2048 by 2048 at 4 bytes a pixel come to 80 MiB. The label is off while they
    // are drawn, so its glyphs are not in use in that frame.
    for (int i = 0; i < 5; ++i)
        images.add<SpriteRenderer>().setSprite(makeSprite(Pixels::blank(2048, 2048)));
    screen().draw();

    m_label.setActive(true);
    EXPECT_EQ(ink().size(), before.size());
}

TEST_F(TextTest, ACounterAndAPulseRasteriseNothingNew) {
    auto& text = m_label.add<Text>("0123456789", TextStyle{.outline = 0.12f, .drop = 0.08f});
    stepFrames();
    // The ten digits have been rasterised by now, so the count must stay the same while the number
    // changes and the scale goes from 0.70 to 1.19.
    const std::size_t digits = glyphsRasterised();
    for (int frame = 0; frame < 50; ++frame) {
        text.setText(std::to_string(frame * 7919));
        m_label.setScale(0.7f + 0.01f * static_cast<float>(frame));
        ASSERT_EQ(glyphsRasterised(), digits);
    }
}

TEST_F(TextTest, MissingGlyphsAreTold) {
    // A line break needs no glyph. In the second text, one character without a glyph makes the
    // answer false for the whole.
    EXPECT_TRUE(hasGlyphsFor("Line one\nline two: 5 × ★ → №"));
    EXPECT_FALSE(hasGlyphsFor("Hello \u0627"));
}

} // namespace
} // namespace Engine
