/*
 * Draws a text with parts that all texts share: the typesetter turns the string into a layout, and
 * a painter draws that layout with glyphs from the atlas. Each `Text` keeps its last layout, and
 * `layoutIn` makes a new one when the text, style, box or language has changed. `preferredSize`,
 * `hasGlyphsFor` and `drawLabel` lay out afresh on every call. Box sizes are in points by the time
 * they reach the typesetter, and a length of zero means no limit.
 */
#include "engine/text/Text.h"

#include "engine/core/Runtime.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include <array>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

struct LanguageName {
    std::string_view english;
    std::string_view own; ///< In its own script, which the fonts must be able to draw for its texts to be read.
};

// Tags match by prefix, so "ja_JP" is Japanese, and a tag not listed counts as English.
LanguageName nameOf(std::string_view language) {
    if (language.starts_with("zh"))
        return isTraditionalChinese(language) ? LanguageName{"Traditional Chinese", "繁體中文"}
                                              : LanguageName{"Simplified Chinese", "简体中文"};
    constexpr std::array<std::pair<std::string_view, LanguageName>, 5> kNames{{{"ja", {"Japanese", "日本語"}},
                                                                               {"ko", {"Korean", "한국어"}},
                                                                               {"th", {"Thai", "ภาษาไทย"}},
                                                                               {"ru", {"Russian", "Русский"}},
                                                                               {"vi", {"Vietnamese", "Tiếng Việt"}}}};
    for (const auto& [tag, name] : kNames)
        if (language.starts_with(tag))
            return name;
    return {"English", "English"};
}

/// What all the texts of a run share.
struct Typography {
    // Declared first, because the other two hold references to it: it is built before them and
    // destroyed after them.
    Fonts fonts;
    Typesetter typesetter{fonts};
    GlyphAtlas atlas{fonts};
};

Typography& typography() {
    return Runtime::singleton<Typography>();
}

TextFrame frameOf(const TextStyle& style, Vec2 box) {
    const auto limit = [](float length) { return length > 0 ? length : TextFrame::kUnbounded; };
    return {.size = {limit(box.x), limit(box.y)},
            .fontSize = style.size,
            .minFontSize = style.size * style.minScale,
            .wrap = style.wraps};
}

} // namespace

Text::Text(std::string text, const TextStyle& style) : m_text(std::move(text)) {
    setStyle(style);
}

void Text::setText(std::string text) {
    // Setting the same text again keeps the layout.
    if (text == m_text)
        return;
    m_text = std::move(text);
    m_layout.reset();
}

void Text::setStyle(const TextStyle& style) {
    m_style = style;
    // `draw` takes the fill from the drawable's tint, not from the style, so the colour is handed
    // on here.
    setColor(style.color);
    m_layout.reset();
}

Vec2 Text::preferredSize() const {
    // The height has no limit, and a minimum equal to the full size keeps the typesetter from
    // shrinking.
    const Vec2 unshrunk(m_style.wraps ? box().x : 0, 0);
    TextFrame frame = frameOf(m_style, unshrunk);
    frame.minFontSize = frame.fontSize;
    return typography().typesetter.layOut(m_text, frame).extent();
}

Vec2 Text::drawnSize() const {
    return layoutIn(box()).extent();
}

bool Text::overflows() const {
    return layoutIn(box()).overflows;
}

void Text::draw(DrawList& list, const ObjectView& view) const {
    if (m_text.empty())
        return;
    // The rectangle is divided into points and the transform multiplies them back, so font sizes
    // count in points whatever the view's unit.
    const Rect box{view.rect.min / view.unitsPerPoint, view.rect.max / view.unitsPerPoint};
    const Transform toScreen = view.toScreen * Transform{{view.unitsPerPoint, 0}, {0, view.unitsPerPoint}};
    TextPainter(list, typography().atlas, layoutIn(box.size()), m_style, {toScreen, box, view.clip, blend()})
        .paint(tint(view));
}

Vec2 Text::box() const {
    return object().size() * (object().getInParents<Canvas>() ? 1 : kPointsPerUnit);
}

// The reference holds until a later call makes a new layout.
const TextLayout& Text::layoutIn(Vec2 box) const {
    const std::string& language = typography().fonts.language();
    if (!m_layout || box != m_layoutBox || language != m_layoutLanguage) {
        m_layout = std::make_shared<TextLayout>(typography().typesetter.layOut(m_text, frameOf(m_style, box)));
        m_layoutBox = box;
        m_layoutLanguage = language;
    }
    return *m_layout;
}

void setTextLanguage(std::string_view language) {
    // Set before the check, which has to look up glyphs under the new language. Existing texts
    // notice the change in `layoutIn` when next drawn or measured.
    typography().fonts.setLanguage(language);
    const LanguageName name = nameOf(language);
    if (!hasGlyphsFor(name.own))
        Runtime::current().fail(fmt::format(
            "No installed font can draw the game's text in {} ({}). Noto Sans, Noto Sans Thai and Noto Sans CJK "
            "(Debian's packages fonts-noto-core and fonts-noto-cjk) draw every language of the game.",
            name.english, name.own));
}

bool hasGlyphsFor(std::string_view text) {
    // Only the flag matters here, so the frame sets no limits. An empty text passes.
    return !typography().typesetter.layOut(text, frameOf({}, Vec2(0))).hasMissingGlyphs;
}

void drawLabel(DrawList& list, const Rect& box, std::string_view text, const TextStyle& style) {
    const TextLayout layout = typography().typesetter.layOut(text, frameOf(style, box.size()));
    TextPainter(list, typography().atlas, layout, style, {.box = box, .clip = list.screenRect()}).paint(style.color);
}

void dropLastCharacter(std::string& text) {
    // The continuation bytes go first and then the lead byte: for "é", A9 and then C3. An empty
    // string stays as it is.
    while (!text.empty() && U8_IS_TRAIL(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace Engine
