/*
 * Turns a sprite, or a plain colour, into quads or triangles in a draw list. `draw` settles the
 * area to cover, then hands it to the nine-slice path or, for a partly filled radial image, to the
 * wedge path. Both measure in the object's own space and go through `view.toScreen` only as they
 * make vertices.
 */
#include "engine/draw/Image.h"

#include "engine/draw/DrawList.h"
#include "engine/scene/Object.h"

#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

/// The lines of a nine-slice, from the bottom left to the top right.
using SliceLines = std::array<Vec2, 4>;

SliceLines slice(const Rect& rect, const Insets& border, Vec2 scale) {
    // Serves both the area and the texture: with texture coordinates 0.5 wide for a sprite 50
    // wide, a border of 10 takes 0.1.
    return {rect.min, rect.min + Vec2(border.left, border.bottom) * scale,
            rect.max - Vec2(border.right, border.top) * scale, rect.max};
}

Rect cellOf(const SliceLines& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// Where opposite borders would overlap, all four shrink together, so that round corners stay round.
float fittedScale(const Insets& border, Vec2 room, float scale) {
    const Vec2 needed(border.left + border.right, border.top + border.bottom);
    // Borders of 20 and 20 in a room of 30 at scale 1 give 0.75. The second axis starts from what
    // the first left, so the tighter one decides.
    for (const int axis : {0, 1})
        if (needed[axis] * scale > room[axis])
            scale = room[axis] / needed[axis];
    return scale;
}

Rect fitInside(const Rect& rect, Vec2 size) {
    const Vec2 ratios = rect.size() / size;
    return Rect::around(rect.centre(), size * std::min(ratios.x, ratios.y));
}

Vec2 fractionOf(const Rect& rect, Vec2 point) {
    return (point - rect.min) / rect.size();
}

/// Where a hand that has made `turns` clockwise from the top meets the edge of the unit square.
Vec2 edgePoint(float turns) {
    const float angle = turns * glm::two_pi<float>();
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by the longer part, which is never zero, stretches the hand to the square: an
    // eighth of a turn gives the corner (1, 1).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

const Sprite& orPlain(const SpritePtr& sprite) {
    static const Sprite plain{.size = Vec2(1)};
    return sprite ? *sprite : plain;
}

} // namespace

void Image::setNativeSize() {
    if (m_sprite)
        object().setSize(m_sprite->size);
}

void Image::draw(DrawList& list, const ObjectView& view) const {
    if (view.rect.isEmpty())
        return;
    const Rect area = m_sprite && m_preservesAspect ? fitInside(view.rect, m_sprite->size) : view.rect;
    if (m_fill == Fill::Radial && m_fillAmount < 1)
        drawRadial(list, view, area);
    else
        drawSliced(list, view, area);
}

void Image::drawSliced(DrawList& list, const ObjectView& view, const Rect& area) const {
    const Sprite& sprite = orPlain(m_sprite);
    const Insets border = m_preservesAspect ? Insets{} : sprite.border;
    const float borderScale = fittedScale(border, area.size(), m_borderScale * view.unitsPerPoint);
    const SliceLines lines = slice(area, border, Vec2(borderScale));
    const SliceLines uvLines = slice(sprite.uv, border, sprite.uv.size() / sprite.size);
    // A radial fill gets here only with an amount of 1, for which the horizontal form covers the
    // whole area.
    const Rect filled{area.min, area.at(m_fill == Fill::Vertical ? Vec2(1, m_fillAmount) : Vec2(m_fillAmount, 1))};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = cellOf(lines, column, row);
            const Rect shown = cell.intersection(filled);
            if (shown.isEmpty())
                continue;
            const Rect cellUv = cellOf(uvLines, column, row);
            // The fill starts at the area's minimum, so `shown` and `cell` share that corner and
            // only the far one is cut. The sprite is thus uncovered, not squeezed.
            const Rect uv{cellUv.min, cellUv.at(fractionOf(cell, shown.max))};
            list.add(makeQuad(view.toScreen, shown, uv, tint(view)), sprite.texture, blend(), view.clip);
        }
    }
}

void Image::drawRadial(DrawList& list, const ObjectView& view, const Rect& area) const {
    constexpr float kEighth = 1.0f / 8;
    const Sprite& sprite = orPlain(m_sprite);
    const auto vertexAt = [&](Vec2 fraction) {
        return Vertex{view.toScreen(area.at(fraction)), sprite.uv.at(fraction), tint(view)};
    };
    // The square's corners lie at odd eighths of a turn, so steps of an eighth keep any wedge from
    // cutting across one. An amount of 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
    for (float from = 0; from < m_fillAmount; from += kEighth) {
        const float to = std::min(from + kEighth, m_fillAmount);
        const std::array wedge{vertexAt(Anchor::Centre), vertexAt(edgePoint(from)), vertexAt(edgePoint(to))};
        list.add(wedge, sprite.texture, blend(), view.clip);
    }
}

} // namespace Engine
