#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a reader takes for one character (a letter with its marks), in the font that draws it.
struct Glyph {
    std::string text;
    int face = 0;
    float advance = 0; ///< In ems.
    bool blank = false;
    bool intricate = false; ///< Of a script whose strokes would run together if they were thickened.
    bool missing = false;   ///< No font has it.
};

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphBitmap {
    glm::ivec2 size{};
    glm::vec2 origin{}; ///< The pen's place on the baseline, from the top left corner.
    std::vector<std::uint8_t> coverage;
};

/// Throws `Platform::StartupError` when no installed font can draw the letters and digits that every text needs.
/// Without one the game would play with no text at all.
void requireReadableFonts();

/// Whether a language tag such as "zh_TW" or "zh-Hant" asks for Chinese in its traditional characters.
bool isTraditionalChinese(std::string_view tag);

/// The game's typefaces, one for each script, each found and opened when first needed.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// A language tag such as "ja" or "zh_TW". It picks among the regional forms of Chinese characters.
    void setLanguage(std::string_view tag);
    const std::string& language() const { return m_language; }

    /// The glyph of one grapheme cluster. It lives as long as the fonts do.
    const Glyph& glyph(const std::string& cluster);
    /// What to add to the advance between two neighbours, in ems.
    float kerning(const Glyph& left, const Glyph& right);
    /// The glyph at `size` pixels to the em, grown all round by `outline` pixels.
    GlyphBitmap rasterise(const Glyph& glyph, int size, int outline);

private:
    struct State;

    std::string m_language = "en";
    std::unique_ptr<State> m_state;
};

} // namespace Engine
