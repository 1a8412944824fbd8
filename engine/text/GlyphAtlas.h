#pragma once

#include "engine/draw/Texture.h"

#include <map>
#include <optional>
#include <vector>

namespace Engine {

class Fonts;
struct Glyph;
struct GlyphBitmap;

/// The glyphs drawn lately, in white, on one texture that all texts share. When it is full a new one is begun.
class GlyphAtlas {
public:
    struct Picture {
        /// Null for a glyph that leaves no ink.
        TexturePtr texture;
        /// Around the pen, in ems.
        Rect rect;
        Rect uv;
    };

    explicit GlyphAtlas(Fonts& fonts) : m_fonts(fonts) {}

    /// The size at which to rasterise text that is shown `pixels` to the em. There are few such sizes, so texts of
    /// similar sizes share their glyphs, and a text that grows does not need new ones every frame.
    static int rasterSizeFor(float pixels);

    /// The glyph at `size` pixels to the em, grown by `outline` pixels. Valid until the next call.
    const Picture& picture(const Glyph& glyph, int size, int outline);

private:
    struct Key {
        const Glyph* glyph;
        int size;
        int outline;

        auto operator<=>(const Key&) const = default;
    };
    /// A row of pictures of similar height, filled from the left.
    struct Shelf {
        glm::ivec2 nextCorner;
        int height;
    };

    Picture store(const GlyphBitmap& bitmap, int size);
    std::optional<glm::ivec2> reserve(glm::ivec2 size);
    void beginPage();

    Fonts& m_fonts;
    std::map<Key, Picture> m_pictures;
    TexturePtr m_page;
    std::vector<Shelf> m_shelves;
};

} // namespace Engine
