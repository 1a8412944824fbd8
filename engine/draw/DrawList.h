#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Texture.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A corner of a polygon, in screen points.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// From the bottom left, anticlockwise.
using Quad = std::array<Vertex, 4>;

Quad makeQuad(const Transform& toScreen, const Rect& rect, const Rect& uv, Color color);

/// The triangles of one frame, gathered into as few draw calls as will give the same picture.
///
/// Only a change of texture needs a new batch: clipping is done here, and the blend mode travels with the vertices.
/// A polygon joins the earliest batch of its texture that is not drawn before something which it covers.
class DrawList {
public:
    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        glm::u8vec4 color;
        Blend blend;
    };
    struct Batch {
        /// Null for plain colours.
        TexturePtr texture;
        std::vector<PackedVertex> vertices;
        std::vector<int> indices;

        /// Where the polygon whose first triangle begins at index `first` ends. A polygon is a fan of triangles, each
        /// of which begins where the first did and goes on from the last.
        std::size_t polygonEnd(std::size_t first) const;
    };

    /// Forgets the last frame and gathers the current run's scene, with the overlays on top.
    void gatherScene(float pixelsPerPoint = 1);
    /// Forgets the last frame, and keeps its memory.
    void begin(Vec2 screenSize, float pixelsPerPoint = 1);

    /// Adds what lies inside `clip` of a convex polygon of up to four corners. With no texture it is plain colour,
    /// which a small polygon may take from the white texel of a texture drawn about then, to save a draw call.
    void add(std::span<const Vertex> polygon, const TexturePtr& texture, Blend blend, const Rect& clip);
    /// A polygon of plain colour that keeps to draw calls of plain colour, for a shape of many small polygons that
    /// together cover a large area: a rasteriser in software fills a plain colour several times faster than a texel.
    void addPlain(std::span<const Vertex> polygon, Blend blend, const Rect& clip);
    void fillRect(const Rect& rect, Color color);

    /// The whole screen, in points.
    const Rect& screenRect() const { return m_screen; }
    float pixelsPerPoint() const { return m_pixelsPerPoint; }
    /// One for each draw call, in order.
    std::span<const Batch> batches() const { return std::span(m_batches).first(m_batchCount); }

private:
    using BatchIndex = std::uint16_t;

    enum class Sharing { BySize, None };

    void add(std::span<const Vertex> polygon, const TexturePtr& texture, Blend blend, const Rect& clip,
             Sharing sharing);
    void append(std::span<const Vertex> polygon, const TexturePtr& texture, Blend blend, const Rect& bounds,
                Sharing sharing);
    Batch& batchFor(const TexturePtr& texture, const Rect& bounds, Sharing sharing);
    BatchIndex firstBatchOf(const TexturePtr& texture, BatchIndex earliest, bool mayShare);

    Rect m_screen;
    float m_pixelsPerPoint = 1;
    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;
    /// For each cell of a coarse grid over the screen, the last batch that draws there.
    std::vector<BatchIndex> m_topBatches;
    glm::ivec2 m_gridSize{0};
};

} // namespace Engine
