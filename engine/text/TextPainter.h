#pragma once

#include "engine/text/Text.h"

namespace Engine {

class GlyphAtlas;

/// Draws one laid-out text: the dropped copy, then the outline, then the fill.
class TextPainter {
public:
    /// Where the text goes.
    struct Target {
        /// From the points that `box` is measured in to screen points.
        Transform toScreen;
        Rect box;
        Rect clip;
        Blend blend = Blend::Normal;
    };

    TextPainter(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const TextStyle& style,
                const Target& target);

    /// `fill` stands in for the style's colour, and its alpha fades the whole text.
    void paint(Color fill) const;

private:
    struct Coat {
        /// In pixels of the rasterised glyphs.
        int outline = 0;
        /// Added to the outline of simple letters.
        int thickening = 0;
        /// In ems.
        float drop = 0;
        Color top;
        Color bottom = top;
    };

    void apply(const Coat& coat) const;
    /// Where the pen starts the line, in the box's points.
    Vec2 startOfLine(std::size_t index) const;

    DrawList& m_list;
    GlyphAtlas& m_atlas;
    const TextLayout& m_layout;
    const TextStyle& m_style;
    Target m_target;
    int m_rasterSize;
};

} // namespace Engine
