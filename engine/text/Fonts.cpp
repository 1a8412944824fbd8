/*
 * Chooses a font face for each cluster of text, measures the cluster and renders it to a coverage
 * bitmap. Fontconfig finds the fonts, ICU classifies the characters and SDL_ttf measures and
 * draws. `glyph` loads a cluster once and keeps it, and the face and advance found there then
 * serve `kerning` and `rasterise`. Faces are opened when first asked for. Advances and kernings
 * are fractions of the font size, so one measurement serves all sizes.
 */
#include "engine/text/Fonts.h"

#include "engine/draw/Sdl.h"
#include "platform/StartupError.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <utility>

namespace Engine {
namespace {

// The order matters: it indexes `kPatterns`, and `load` marks the faces after `Cyrillic` as
// intricate, which turns kerning off for them.
enum Face { Latin, Cyrillic, Thai, Japanese, Korean, Simplified, Traditional, Symbols, FaceCount };

constexpr std::array<const char*, FaceCount> kPatterns{
    "M PLUS 2:black",        "Noto Sans:bold",        "Noto Sans Thai:bold",   "Noto Sans CJK JP:bold",
    "Noto Sans CJK KR:bold", "Noto Sans CJK SC:bold", "Noto Sans CJK TC:bold", "Noto Sans Symbols2"};

/// The letters and digits of every language's texts, which the Latin face draws.
constexpr std::string_view kCharactersEveryTextNeeds = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// Widths come in whole pixels, so they are measured this large.
constexpr int kMeasuringSize = 500;

template <auto Free>
struct Deleter {
    void operator()(auto* pointer) const { Free(pointer); }
};
using FontPointer = std::unique_ptr<TTF_Font, Deleter<TTF_CloseFont>>;
using PatternPointer = std::unique_ptr<FcPattern, Deleter<FcPatternDestroy>>;
using FontSetPointer = std::unique_ptr<FcFontSet, Deleter<FcFontSetDestroy>>;
using SurfacePointer = SdlPtr<SDL_Surface>;

FontPointer openFontFile(const FcPattern& candidate) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(&candidate, FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    // The index picks one font out of a collection file and stays 0 if the pattern has none. The
    // file name belongs to the pattern and must not be freed.
    FcPatternGetInteger(&candidate, FC_INDEX, 0, &index);
    return FontPointer(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index));
}

/// The installed font nearest to the face's pattern that can be read. One whose file is damaged or cannot be opened
/// gives way to the next nearest.
FontPointer openFont(int face) {
    const PatternPointer wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kPatterns[face])));
    // Both substitutions fill in the pattern and have to come before the sort, which relies on
    // them.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const FontSetPointer candidates(FcFontSort(nullptr, wanted.get(), FcTrue, nullptr, &result));
    for (int i = 0; candidates && i < candidates->nfont; ++i) {
        if (FontPointer font = openFontFile(*candidates->fonts[i])) {
            // Hinting would fit the shapes to the pixel grid of one size, and widths measured
            // large would then fit small sizes less well.
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
            TTF_SetFontScriptName(font.get(), face == Thai ? "Thai" : "Latn");
            return font;
        }
    }
    return nullptr;
}

std::vector<UChar32> codePoints(std::string_view text) {
    std::vector<UChar32> points;
    const auto length = static_cast<int>(text.size());
    for (int i = 0; i < length;) {
        UChar32 point = 0;
        // The macro moves `i` past the whole sequence, so two bytes can give one point. Malformed
        // bytes become U+FFFD instead of ending the loop.
        U8_NEXT_OR_FFFD(text.data(), i, length, point);
        points.push_back(point);
    }
    return points;
}

/// The spaces keep ink that overhangs the pen from moving the origin or adding to the width.
std::string padded(const std::string& text) {
    return " " + text + " ";
}

int widthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// Adds the ink of a shaded rendering to a bitmap, `inset` pixels from its top left corner.
void overlay(GlyphBitmap& bitmap, const SDL_Surface& ink, int inset) {
    // Ink that would pass the right or bottom edge is cut off: with a bitmap 20 wide and an inset
    // of 2, at most 18 columns are copied.
    const glm::ivec2 size = glm::min(glm::ivec2(ink.w, ink.h), bitmap.size - inset);
    for (int y = 0; y < size.y; ++y) {
        // A shaded surface has one byte per pixel, but its rows may be padded, so they are stepped
        // by `pitch` and not by the width.
        const auto* from = static_cast<const std::uint8_t*>(ink.pixels) + y * ink.pitch;
        std::uint8_t* to = &bitmap.coverage[(y + inset) * bitmap.size.x + inset];
        // The greater value wins where body and stroke overlap: 200 over 100 stays 200, and no sum
        // can pass 255.
        std::transform(from, from + size.x, to, to, [](std::uint8_t a, std::uint8_t b) { return std::max(a, b); });
    }
}

GlyphBitmap trimmed(const GlyphBitmap& bitmap) {
    // The bounds start inside out, so the first ink sets both. If there is none, `last.y` stays -1
    // and the result is empty.
    glm::ivec2 first = bitmap.size;
    glm::ivec2 last{-1};
    for (int y = 0; y < bitmap.size.y; ++y) {
        const std::uint8_t* row = &bitmap.coverage[y * bitmap.size.x];
        const std::string_view ink(reinterpret_cast<const char*>(row), bitmap.size.x);
        if (const std::size_t left = ink.find_first_not_of('\0'); left != std::string_view::npos) {
            first = glm::min(first, glm::ivec2(left, y));
            last = glm::max(last, glm::ivec2(ink.find_last_not_of('\0'), y));
        }
    }
    if (last.y < 0)
        return {};

    // Both bounds are inclusive: ink in columns 3 to 7 is 5 wide. The origin moves with the cut,
    // from 10 to 7 here, so the ink keeps its place relative to the pen.
    GlyphBitmap result{.size = last - first + 1, .origin = bitmap.origin - glm::vec2(first)};
    for (int y = first.y; y <= last.y; ++y) {
        const auto row = bitmap.coverage.begin() + y * bitmap.size.x + first.x;
        result.coverage.insert(result.coverage.end(), row, row + result.size.x);
    }
    return result;
}

// One font together with the size it is set to. If no font could be opened, it has no characters,
// advances by 0 and renders nothing. Size and outline are state of the font that all calls share,
// so `select` must come before measuring or rendering.
class Typeface {
public:
    explicit Typeface(int face) : m_font(openFont(face)) {}

    bool has(const std::vector<UChar32>& points) const {
        return m_font && std::ranges::all_of(points, [this](UChar32 point) {
                   // Joiners, variation selectors and the like are not drawn, so a font without
                   // them can still serve the cluster.
                   return u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
                          TTF_GlyphIsProvided32(m_font.get(), point);
               });
    }

    float advance(const std::string& text) {
        if (!m_font)
            return 0;
        select(kMeasuringSize, 0);
        // The width of the two spaces is taken off again: 560 for the padded text less 260 for the
        // padding is 300, which gives 0.6 of the font size.
        const int width = widthOf(m_font.get(), padded(text)) - widthOf(m_font.get(), padded(""));
        return static_cast<float>(width) / kMeasuringSize;
    }

    GlyphBitmap rasterise(const std::string& text, int size, int outline) {
        const SurfacePointer body = m_font ? render(text, size, 0) : nullptr;
        if (!body)
            return {};
        // Measured between the two renderings on purpose: the body has set the size with no
        // outline, and the stroke will change the outline. The pen starts one space in and one
        // ascent down.
        const glm::ivec2 origin(widthOf(m_font.get(), " "), TTF_FontAscent(m_font.get()));
        // A body of 40 by 60 with an outline of 3 needs 46 by 66. The body and the origin move in
        // by 3, while the stroke already includes its border and goes in at 0.
        GlyphBitmap bitmap{.size = glm::ivec2(body->w, body->h) + 2 * outline, .origin = origin + outline};
        bitmap.coverage.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
        overlay(bitmap, *body, outline);
        // An outline is rendered as a hollow stroke, which the body fills.
        if (const SurfacePointer stroke = outline > 0 ? render(text, size, outline) : nullptr)
            overlay(bitmap, *stroke, 0);
        return trimmed(bitmap);
    }

private:
    SurfacePointer render(const std::string& text, int size, int outline) {
        select(size, outline);
        return SurfacePointer(
            TTF_RenderUTF8_Shaded(m_font.get(), padded(text).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    }

    void select(int size, int outline) {
        // Setting a size or an outline makes SDL_ttf drop its cached glyphs, so it is done only on
        // a change. `m_size` starts at the size the font was opened with.
        if (std::exchange(m_size, size) != size)
            TTF_SetFontSize(m_font.get(), size);
        if (TTF_GetFontOutline(m_font.get()) != outline)
            TTF_SetFontOutline(m_font.get(), outline);
    }

    FontPointer m_font;
    int m_size = kMeasuringSize;
};

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

Face hanFaceOf(std::string_view language) {
    // Chinese, Japanese and Korean share code points for Han characters, so the language has to
    // choose the face. Languages other than Chinese and Korean get the Japanese one.
    if (language.starts_with("zh"))
        return isTraditionalChinese(language) ? Traditional : Simplified;
    return language.starts_with("ko") ? Korean : Japanese;
}

Face preferredFace(UChar32 point, Face han) {
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(point, &status)) {
    case USCRIPT_CYRILLIC: return Cyrillic;
    case USCRIPT_THAI: return Thai;
    case USCRIPT_HANGUL: return Korean;
    default: break;
    }
    // Scripts without a face of their own go by width: kana, Han and full-width forms are wide and
    // take the language's face, and the rest starts with Latin.
    const int width = u_getIntPropertyValue(point, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? han : Latin;
}

} // namespace

struct Fonts::State {
    // The first `face` is the key and the second builds the `Typeface`, which opens the font only
    // if the key is new.
    Typeface& typeface(int face) { return typefaces.try_emplace(face, face).first->second; }

    Glyph load(const std::string& cluster) {
        // The cluster must not be empty, since its first character decides on control, blank and
        // preferred face.
        const std::vector<UChar32> points = codePoints(cluster);
        if (u_iscntrl(points.front()))
            return {.text = cluster, .blank = true};

        Glyph glyph{.text = cluster, .blank = u_isUWhiteSpace(points.front()) != 0};
        // The first face that has all of the cluster's characters wins, so a cluster is never
        // split between fonts. Later faces are not even opened once one fits.
        const std::array candidates{preferredFace(points.front(), han), Latin, Cyrillic, han, Symbols};
        const auto found = std::ranges::find_if(candidates, [&](Face face) { return typeface(face).has(points); });
        glyph.missing = found == candidates.end();
        // A cluster that no face has is still measured and drawn with Latin, and `missing` tells
        // the caller.
        glyph.face = glyph.missing ? Latin : *found;
        glyph.intricate = glyph.face > Cyrillic;
        glyph.advance = typeface(glyph.face).advance(cluster);
        return glyph;
    }

    // Must stay ahead of `typefaces`: members are destroyed in reverse order, and the fonts have
    // to be closed before `TTF_Quit`.
    FontLibrary library;
    Face han = Japanese;
    std::map<int, Typeface> typefaces;
    // Both maps keep their elements in place as they grow, so references from `glyph` stay good
    // and can serve as keys in `kernings`.
    std::map<Face, std::unordered_map<std::string, Glyph>> glyphsByHanFace;
    std::map<std::pair<const Glyph*, const Glyph*>, float> kernings;
};

bool isTraditionalChinese(std::string_view tag) {
    return tag.starts_with("zh") && (tag.ends_with("TW") || tag.ends_with("Hant"));
}

void requireReadableFonts() {
    const FontLibrary library;
    // Only the Latin face is required. Without the others, their characters fall back to another
    // face or count as missing.
    if (!Typeface(Latin).has(codePoints(kCharactersEveryTextNeeds)))
        throw Platform::StartupError(
            "No font can be read for the game's text. It needs M PLUS 2 Black (Debian's package fonts-mplus), with "
            "Noto Sans (fonts-noto-core) and Noto Sans CJK (fonts-noto-cjk) for other languages.");
}

Fonts::Fonts() : m_state(std::make_unique<State>()) {}

Fonts::~Fonts() = default;

void Fonts::setLanguage(std::string_view tag) {
    m_language = tag;
    // Glyphs of the former language stay in their own map, so references to them remain valid, but
    // a new lookup may give another face.
    m_state->han = hanFaceOf(tag);
}

const Glyph& Fonts::glyph(const std::string& cluster) {
    auto& glyphs = m_state->glyphsByHanFace[m_state->han];
    const auto known = glyphs.find(cluster);
    // Looked up first because `emplace` would have the cluster loaded even when it is known.
    return known != glyphs.end() ? known->second : glyphs.emplace(cluster, m_state->load(cluster)).first->second;
}

float Fonts::kerning(const Glyph& left, const Glyph& right) {
    // Comparing faces first lets the check of `left.intricate` stand for both glyphs.
    if (left.face != right.face || left.intricate || left.blank || right.blank)
        return 0;
    // Pairs are known by address, so pass the references that `glyph` returned, not copies.
    const auto [entry, isNew] = m_state->kernings.try_emplace({&left, &right});
    // The pair's width less both single widths: 1.10 - 0.62 - 0.58 gives -0.10, which draws the
    // two closer together.
    if (isNew)
        entry->second = m_state->typeface(left.face).advance(left.text + right.text) - left.advance - right.advance;
    return entry->second;
}

GlyphBitmap Fonts::rasterise(const Glyph& glyph, int size, int outline) {
    return m_state->typeface(glyph.face).rasterise(glyph.text, size, outline);
}

} // namespace Engine
