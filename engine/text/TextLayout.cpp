/*
 * Turns UTF-8 text into lines of placed glyphs. The segmenter splits it into clusters with their
 * glyphs and kerning and, for wrapped text, marks where lines may start; `setLines` then fills the
 * lines greedily and notes an overflow. While the text overflows, `layOut` lowers the font size as
 * far as the frame allows and sets the lines again. Advances are in ems, so the clusters are
 * measured once and only the room, counted in ems, changes.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"

#include <unicode/brkiter.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.96f;
// Lets a text fit a box of exactly its own measured size despite rounding.
constexpr float kTolerance = 0.01f;
/// Thai stacks marks above and below its letters.
constexpr float kMinThaiLineHeight = 1.4f;

struct Cluster {
    const Glyph* glyph = nullptr;
    UChar32 base = 0;
    int offset = 0;    ///< In UTF-16 units.
    float kerning = 0; ///< Against the cluster before it.
    bool mayStartLine = false;

    // CR LF is one cluster whose base is the CR, so it ends just one line.
    bool endsParagraph() const { return base == '\n' || base == '\r'; }
    bool isIn(UScriptCode script) const { return uscript_hasScript(base, script) != 0; }
};

TextLayout::Line lineOf(std::span<const Cluster> clusters) {
    TextLayout::Line line;
    line.glyphs.reserve(clusters.size());
    float pen = 0;
    for (const Cluster& cluster : clusters) {
        // The first cluster's kerning is against one on the line before, so it is left out.
        pen += &cluster == clusters.data() ? 0 : cluster.kerning;
        if (!cluster.glyph->blank) {
            line.glyphs.push_back({cluster.glyph, pen});
            // Only glyphs that are not blank extend the width, so spaces at the end do not shift
            // aligned text: advances of 0.5, 0.25, 0.5 and 0.25 for "a b " give 1.25, not 1.5.
            line.width = pen + cluster.glyph->advance;
        }
        pen += cluster.glyph->advance;
    }
    return line;
}

struct LineEnd {
    std::size_t length = 0;
    bool splitsWord = false;
};

// Returns how many clusters the line takes. With advances of 0.5 and a width of 2, "ab cd" goes
// over at "d" and breaks before "c", so the length is 3.
LineEnd findLineEnd(std::span<const Cluster> clusters, float maxWidth) {
    float pen = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& cluster = clusters[i];
        if (cluster.endsParagraph())
            return {i + 1};
        if (cluster.mayStartLine)
            lastBreak = i;
        pen += cluster.glyph->advance + (i > 0 ? cluster.kerning : 0);
        // The first cluster is taken however wide it is, so each line uses up at least one and the
        // loop in `setLines` ends. Blanks may hang over the edge.
        if (i > 0 && pen > maxWidth && !cluster.glyph->blank)
            return lastBreak > 0 ? LineEnd{lastBreak} : LineEnd{i, true};
    }
    return {clusters.size()};
}

/// A word that had to be split counts as an overflow, so that shrinking is tried first.
void setLines(TextLayout& layout, std::span<const Cluster> clusters, const TextFrame& frame) {
    const glm::vec2 room = frame.size + kTolerance;
    layout.lines.clear();
    layout.overflows = false;
    // Empty text gives no lines, and a newline at the very end adds no empty line after it.
    while (!clusters.empty()) {
        const LineEnd end = findLineEnd(clusters, frame.wrap ? room.x / layout.fontSize : TextFrame::kUnbounded);
        layout.lines.push_back(lineOf(clusters.first(end.length)));
        layout.overflows |= end.splitsWord;
        clusters = clusters.subspan(end.length);
    }
    // The leading above the first line and below the last is empty, and may hang out.
    const glm::vec2 ink = layout.extent() - glm::vec2(0, (layout.lineHeight - 1) * layout.fontSize);
    layout.overflows |= ink.x > room.x || ink.y > room.y;
}

} // namespace

class Typesetter::Segmenter {
public:
    std::vector<Cluster> clusters(const icu::UnicodeString& text, Fonts& fonts) {
        icu::BreakIterator& characters = open(m_characters, &icu::BreakIterator::createCharacterInstance, "");
        characters.setText(text);
        std::vector<Cluster> result;
        for (int start = 0, end = 0; (end = characters.next()) != icu::BreakIterator::DONE; start = end) {
            std::string bytes;
            const Glyph& glyph = fonts.glyph(text.tempSubStringBetween(start, end).toUTF8String(bytes));
            const float kerning = result.empty() ? 0 : fonts.kerning(*result.back().glyph, glyph);
            result.push_back({&glyph, text.char32At(start), start, kerning});
        }
        return result;
    }

    void markBreaks(const icu::UnicodeString& text, std::vector<Cluster>& clusters) {
        // The strict rules, used here for every language, keep small kana from starting a line.
        icu::BreakIterator& lines = open(m_lines, &icu::BreakIterator::createLineInstance, "ja@lb=strict");
        lines.setText(text);
        for (std::size_t i = 1; i < clusters.size(); ++i) {
            const Cluster& before = clusters[i - 1];
            // The general rules allow breaks between Hangul syllables; here a Korean word stays
            // whole and may break only after a blank.
            const bool inKoreanWord =
                !before.glyph->blank && (before.isIn(USCRIPT_HANGUL) || clusters[i].isIn(USCRIPT_HANGUL));
            clusters[i].mayStartLine = !inKoreanWord && lines.isBoundary(clusters[i].offset) != 0;
        }
    }

private:
    using Iterator = std::unique_ptr<icu::BreakIterator>;

    static icu::BreakIterator& open(Iterator& iterator, auto create, const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        if (!iterator)
            iterator.reset(create(icu::Locale(locale), status));
        if (!iterator)
            throw std::runtime_error(std::string("The rules for breaking text are missing: ") + u_errorName(status));
        return *iterator;
    }

    Iterator m_characters;
    Iterator m_lines;
};

glm::vec2 TextLayout::extent() const {
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    return glm::vec2(width, static_cast<float>(lines.size()) * lineHeight) * fontSize;
}

Typesetter::Typesetter(Fonts& fonts) : m_fonts(fonts), m_segmenter(std::make_unique<Segmenter>()) {}

Typesetter::~Typesetter() = default;

TextLayout Typesetter::layOut(std::string_view text, const TextFrame& frame) {
    const auto unicode = icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
    std::vector<Cluster> clusters = m_segmenter->clusters(unicode, m_fonts);
    if (frame.wrap)
        m_segmenter->markBreaks(unicode, clusters);

    TextLayout layout{.fontSize = frame.fontSize, .lineHeight = frame.lineHeight};
    layout.hasMissingGlyphs = std::ranges::any_of(clusters, [](const Cluster& c) { return c.glyph->missing; });
    // A single Thai letter widens the spacing of every line.
    if (std::ranges::any_of(clusters, [](const Cluster& c) { return c.isIn(USCRIPT_THAI); }))
        layout.lineHeight = std::max(layout.lineHeight, kMinThaiLineHeight);

    setLines(layout, clusters, frame);
    // From 32 with a minimum of 16 the sizes run 30.72, 29.49 and so on, until the 17th step is
    // raised to exactly 16 and ends the loop. A minimum of 0 turns shrinking off.
    while (layout.overflows && frame.minFontSize > 0 && layout.fontSize > frame.minFontSize) {
        layout.fontSize = std::max(layout.fontSize * kShrinkStep, frame.minFontSize);
        setLines(layout, clusters, frame);
    }
    return layout;
}

} // namespace Engine
