#pragma once

#include "engine/draw/DrawList.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Where an image is wholly opaque, in blocks of a few texels.
class Opacity {
public:
    static constexpr int kBlockTexels = 8;

    /// Of no image: opaque nowhere.
    Opacity() = default;
    /// From rows of `width` pixels of four bytes, the alpha last, `pitch` bytes apart.
    Opacity(const std::uint8_t* rgba, int width, int height, int pitch);

    /// Whether every texel that lies within such coordinates as `Texture::uvOf` gives is opaque.
    bool isOpaque(const Rect& uv) const;
    /// Whether every such texel is wholly clear, so that drawing it changes nothing.
    bool isClear(const Rect& uv) const;
    /// Whether no block of texels around such coordinates is wholly clear.
    bool isNowhereClear(const Rect& uv) const;
    /// The corners, in texture coordinates and in order round, of a convex polygon outside which every texel within
    /// `uv`, and every texel that filtering reaches from there, is wholly clear. Empty where all are.
    std::vector<Vec2> seenHull(const Rect& uv) const;
    /// In texels.
    glm::ivec2 size() const { return m_size; }

private:
    bool isNone(const std::vector<int>& countsBefore, const Rect& uv) const;

    glm::ivec2 m_size{0};
    glm::ivec2 m_blocks{0};
    /// For each block, how many of those above and to the left of it, itself included, are not wholly opaque.
    std::vector<int> m_clearBefore;
    /// The same, of blocks that are not wholly clear.
    std::vector<int> m_seenBefore;
    /// And of blocks that are.
    std::vector<int> m_emptyBefore;
};

/// Cuts the convex polygon down to the part that lies within the convex `hull`, whichever way round either goes.
/// `scratch` lends its room to the cut, so that a caller that keeps both vectors allocates nothing once they have
/// grown.
void clipToConvex(std::vector<Vec2>& polygon, std::span<const Vec2> hull, std::vector<Vec2>& scratch);
/// Of a polygon, whichever way round it goes.
float areaOf(std::span<const Vec2> polygon);

/// Which parts of the window a frame would draw differently from the frame before it.
///
/// The window is cut into square cells. Each cell keeps a digest of the polygons that may touch it, in the order in
/// which they are drawn, with their corners, colours, blending and their texture's content. A polygon that is opaque
/// all over a cell hides what lies under it there, so the cell's digest begins anew with it; so do upright opaque
/// rectangles that together hide every pixel of the cell, from the first of them on. A cell whose digest is the same
/// would show the same pixels, so it need not be drawn again.
class FrameChanges {
public:
    static constexpr int kCellPixels = 32;
    /// Beyond this many rectangles, those that join with the fewest new pixels are joined.
    static constexpr std::size_t kMostRects = 12;

    /// What a batch's texture shows.
    struct Content {
        /// Changes whenever what the texture shows does.
        std::uint64_t version = 0;
        /// Where its texture is opaque; null where that is not known. A batch with no texture is of plain colours.
        const Opacity* opacity = nullptr;
        bool isPlain = false;

        bool operator==(const Content&) const = default;
    };

    /// Compares the list, as `toPixels` places it in a window of `outputSize` pixels, with the last one compared, and
    /// keeps it as the last. `contents` has one for each batch. Returns the areas, in pixels from the top left, that
    /// cover every changed cell: the whole window when anything but the polygons has changed, and none when the frame
    /// is the same.
    std::span<const PixelRect> compare(const DrawList& list, const Transform& toPixels, glm::ivec2 outputSize,
                                       std::span<const Content> contents);
    /// The next frame is then drawn whole.
    void forget() { m_cells.clear(); }

    /// Whether the polygons of the last frame compared hide everything below them all over `area`, so that what lay
    /// there before does not show.
    bool isCovered(const PixelRect& area) const;

    /// The whole pixels that a triangle may touch, as a range that holds both ends.
    struct PixelSpan {
        glm::ivec2 first{0};
        glm::ivec2 last{-1};

        bool mayTouch(const PixelRect& area) const {
            return glm::all(glm::lessThan(first, area.corner + area.size)) &&
                   glm::all(glm::greaterThanEqual(last, area.corner));
        }
    };
    /// Of a triangle with these corners in pixels: one pixel more on each side allows for rounding.
    static PixelSpan spanOf(std::span<const Vec2, 3> corners);
    /// The same of whatever lies within these bounds in pixels.
    static PixelSpan spanOf(const Rect& bounds);

private:
    struct Polygon;
    /// A cell, as the polygons so far have drawn it.
    struct Cell {
        std::uint64_t digest = 0;
        /// The digest of the polygons since the first of those that hid a part of the cell, while such parts do not
        /// yet make up the whole of it.
        std::uint64_t since = 0;
        /// Into `m_hidden`, while they do not; otherwise `kNoMask`.
        std::uint32_t mask = kNoMask;
        /// Whether polygons hide all that lies below them.
        bool isCovered = false;
    };
    static constexpr std::uint32_t kNoMask = ~std::uint32_t{0};
    /// The pixels of a cell that polygons hide, a row of bits for each row of pixels.
    using Mask = std::array<std::uint32_t, kCellPixels>;

    /// The last list compared, as it was given. A screen at rest gives the same list in every frame, and looking at
    /// each of its polygons again would find what was found before.
    struct Given {
        std::vector<DrawList::PackedVertex> vertices;
        std::vector<int> indices;
        /// For each batch, where its vertices and its indices end.
        std::vector<std::pair<std::size_t, std::size_t>> ends;
        std::vector<Content> contents;

        bool isSame(std::span<const DrawList::Batch> batches, std::span<const Content> given) const;
        void keep(std::span<const DrawList::Batch> batches, std::span<const Content> given);
    };

    /// What a polygon does to one cell that it may touch.
    struct Effect {
        enum Kind : std::uint8_t { Fold, Cover, FoldAndHide };

        std::uint32_t cell = 0;
        Kind kind = Fold;
        /// For `FoldAndHide`: the first and last pixel that it hides, in both directions, from the cell's corner.
        std::array<std::uint8_t, 4> hidden{};
    };
    /// Where the effects of a polygon lie among those of a frame.
    struct Effects {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void add(const Polygon& polygon, const Content& content);
    /// Appends the polygon's effects to `m_effects`, in the order of its cells.
    void findEffects(const Polygon& polygon, const Content& content);
    void apply(std::span<const Effect> effects, std::uint64_t digest);
    /// Notes the pixels of the cell at `corner` that `hidden` hides, and whether the cell is now hidden whole.
    void hide(Cell& cell, glm::ivec2 corner, const Mask& hidden, std::uint64_t digest);
    void joinChangedCells();
    void joinClosestRects();

    std::uint64_t m_placement = 0;
    glm::ivec2 m_gridSize{0};
    glm::ivec2 m_outputSize{0};
    std::vector<std::uint64_t> m_cells;
    std::vector<std::uint64_t> m_newCells;
    std::vector<Cell> m_building;
    std::vector<Mask> m_hidden;
    std::vector<bool> m_covered;
    std::vector<PixelRect> m_rects;
    Given m_given;
    /// The effects of the polygons of this frame and of the last, by their digest and content: most polygons of a
    /// frame are as they were in the last, and their effects need not be found again. Those of the last frame are in
    /// the order of their keys.
    std::vector<Effect> m_effects;
    std::vector<Effect> m_lastEffects;
    std::vector<std::pair<std::uint64_t, Effects>> m_found;
    std::vector<std::pair<std::uint64_t, Effects>> m_lastFound;
};

} // namespace Engine
