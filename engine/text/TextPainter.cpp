#include "engine/text/TextPainter.h"

#include "engine/draw/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

/// In ems. A line is centred on its capitals and digits.
constexpr float kCapHeight = 0.73f;
constexpr float kBaselineFromTop = (1 + kCapHeight) / 2;
/// Letters look thinner inside an outline, which this many ems make up for.
constexpr float kThickening = 0.0175f;
/// All the ink of a line lies within this many ems of its baseline.
constexpr float kInkReach = 1.5f;

/// A text that pops up from nothing passes through every scale, and is rasterised for only two of those below 1.
float scaleToRasteriseFor(const Transform& toScreen) {
    constexpr float kHalfSizeBelow = 0.65f;
    constexpr float kFullSizeBelow = 1.25f;
    const float scale = std::max(toScreen.scale().x, toScreen.scale().y);
    if (scale < kHalfSizeBelow)
        return 0.5f;
    return scale < kFullSizeBelow ? 1 : scale;
}

} // namespace

TextPainter::TextPainter(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const TextStyle& style,
                         const Target& target)
    : m_list(list), m_atlas(atlas), m_layout(layout), m_style(style), m_target(target),
      m_rasterSize(
          GlyphAtlas::rasterSizeFor(layout.fontSize * list.pixelsPerPoint() * scaleToRasteriseFor(target.toScreen))) {}

void TextPainter::paint(Color fill) const {
    // The dark coats overlap one another and show through the fill, so they have to fade faster than it does.
    const Color ink = m_style.outlineColor.withAlpha(m_style.outlineColor.a * fill.a * fill.a);
    const auto outline = static_cast<int>(std::lround(m_style.outline * static_cast<float>(m_rasterSize)));
    if (m_style.drop > 0)
        apply({.outline = outline, .drop = m_style.drop, .top = ink});
    if (outline > 0)
        apply({.outline = outline, .top = ink});
    const int thickening = outline > 0 ? static_cast<int>(kThickening * static_cast<float>(m_rasterSize)) : 0;
    apply({.thickening = thickening, .top = fill, .bottom = m_style.bottomColor.value_or(fill).withAlpha(fill.a)});
}

void TextPainter::apply(const Coat& coat) const {
    const auto colorAt = [&](float height) {
        return mix(coat.bottom, coat.top, glm::clamp(height / kCapHeight, 0.0f, 1.0f));
    };
    for (std::size_t index = 0; index < m_layout.lines.size(); ++index) {
        const TextLayout::Line& line = m_layout.lines[index];
        const Transform toScreen =
            m_target.toScreen * Transform{{m_layout.fontSize, 0}, {0, m_layout.fontSize}, startOfLine(index)};
        const Rect reach{Vec2(-kInkReach), Vec2(line.width, 0) + kInkReach};
        if (toScreen.bounds(reach).intersection(m_target.clip).intersection(m_list.screenRect()).isEmpty())
            continue;

        for (const TextLayout::Placed& placed : line.glyphs) {
            const int growth = coat.outline + (placed.glyph->intricate ? 0 : coat.thickening);
            const GlyphAtlas::Picture& picture = m_atlas.picture(*placed.glyph, m_rasterSize, growth);
            const Vec2 pen(placed.x, -coat.drop);
            Quad quad = makeQuad(toScreen, {picture.rect.min + pen, picture.rect.max + pen}, picture.uv, coat.top);
            if (coat.bottom != coat.top) {
                quad[0].color = quad[1].color = colorAt(picture.rect.min.y);
                quad[2].color = quad[3].color = colorAt(picture.rect.max.y);
            }
            if (picture.texture)
                m_list.add(quad, picture.texture, m_target.blend, m_target.clip);
        }
    }
}

Vec2 TextPainter::startOfLine(std::size_t index) const {
    const float height = 1 + static_cast<float>(m_layout.lines.size() - 1) * m_layout.lineHeight;
    const float baseline = height - kBaselineFromTop - static_cast<float>(index) * m_layout.lineHeight;
    const Vec2 block(m_layout.lines[index].width, height);
    return m_target.box.at(m_style.alignment) + (Vec2(0, baseline) - block * m_style.alignment) * m_layout.fontSize;
}

} // namespace Engine
