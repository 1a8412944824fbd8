#pragma once

#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Fonts;
struct Glyph;

/// A text broken into lines, at the size that it will be drawn.
struct TextLayout {
    struct Placed {
        const Glyph* glyph = nullptr;
        float x = 0; ///< From the start of the line, in ems.
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0; ///< In ems.
    };

    /// The width of the longest line and the height of all of them, in the unit of `fontSize`.
    glm::vec2 extent() const;

    std::vector<Line> lines;
    float fontSize = 0;
    float lineHeight = 0; ///< From one baseline to the next, in ems.
    bool overflows = false;
    bool hasMissingGlyphs = false;
};

/// What a text has to fit into.
struct TextFrame {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    glm::vec2 size{kUnbounded};
    float fontSize = 0;
    float minFontSize = 0; ///< How far the text may shrink.
    float lineHeight = 1.25f;
    bool wrap = false;
};

/// Sets texts: splits them into glyphs, breaks lines by the rules of their script, and shrinks them until they fit.
class Typesetter {
public:
    explicit Typesetter(Fonts& fonts);
    ~Typesetter();

    TextLayout layOut(std::string_view text, const TextFrame& frame);

private:
    class Segmenter;

    Fonts& m_fonts;
    std::unique_ptr<Segmenter> m_segmenter;
};

} // namespace Engine
