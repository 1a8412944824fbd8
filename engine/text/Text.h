#pragma once

#include "engine/draw/Drawable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct TextLayout;

/// Lengths are in points, in the world too.
struct TextStyle {
    float size = 32;
    /// The fill's first colour; `Drawable::setColor` replaces it.
    Color color;
    /// When set, the fill runs from `color` at the top of a line to this at the bottom.
    std::optional<Color> bottomColor;
    /// How far the round outline reaches beyond the letters, as a fraction of the size. 0 for none.
    float outline = 0;
    Color outlineColor = Color::black();
    /// How far a copy of the outline is dropped beneath, as a fraction of the size. 0 for none.
    float drop = 0;
    /// Where the text sits in its box: (0, 1) is the top left.
    Vec2 alignment{0.5f};
    /// Whether long lines break at the box's width. "\n" always breaks.
    bool wraps = false;
    /// A text too large for its box shrinks, down to this fraction of its size.
    float minScale = 0.5f;
};

/// UTF-8 text in its object's rectangle. An object of no size sets no limit, and the text is aligned on its position.
class Text : public Drawable {
public:
    explicit Text(std::string text = "", const TextStyle& style = {});

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);

    /// The size in points of the unshrunk text, wrapped to the box if the style says so.
    Vec2 preferredSize() const;
    /// The size in points that the text takes up in its box as it is drawn, shrunk or wrapped.
    Vec2 drawnSize() const;
    /// True when even the smallest size does not fit the box.
    bool overflows() const;

    void draw(DrawList& list, const ObjectView& view) const override;

private:
    /// The object's size in points.
    Vec2 box() const;
    const TextLayout& layoutIn(Vec2 box) const;

    std::string m_text;
    TextStyle m_style;
    /// Made when first needed, and kept until the text, the style, the box or the language changes.
    mutable std::shared_ptr<const TextLayout> m_layout;
    mutable Vec2 m_layoutBox{0};
    mutable std::string m_layoutLanguage;
};

/// The language tag ("ja", "zh_TW") that picks the shapes of shared characters and the rules for line breaks. When no
/// installed font can draw the language's script, the run fails with a message that says which fonts to install.
void setTextLanguage(std::string_view language);
/// Whether the fonts can draw every character of `text`.
bool hasGlyphsFor(std::string_view text);
/// Removes the last character of text in UTF-8, with every byte of it.
void dropLastCharacter(std::string& text);
/// For `Component::onDrawOverlay`: draws `text` in a box given in screen points.
void drawLabel(DrawList& list, const Rect& box, std::string_view text, const TextStyle& style);

} // namespace Engine
