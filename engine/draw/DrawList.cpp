/*
 * Gathers a frame's polygons into batches, one for each draw call, and keeps whatever overlaps in
 * the order in which it was added. begin must come before the first add, since it sets the screen
 * rectangle and the grid that the rest relies on; gatherScene calls it, then lets drawables and
 * overlays add themselves. A polygon is cut to its clip rectangle and the screen, given a batch by
 * way of the grid, and appended as a fan of triangles. The grid is read and updated for each one,
 * so the order of calls is the order of drawing.
 */
#include "engine/draw/DrawList.h"

#include "engine/core/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

/// The side, in points, of the cells by which overlaps are judged.
constexpr float kCellSize = 16;

/// A polygon that is being clipped. Each of the four cuts adds one corner, or two where rounding has dented it.
class ClippedPolygon {
public:
    ClippedPolygon(std::span<const Vertex> polygon, const Rect& clip) {
        for (const Vertex& corner : polygon)
            push(corner);
        for (const int axis : {0, 1}) {
            cut(axis, clip.min[axis], 1);
            cut(axis, clip.max[axis], -1);
        }
    }

    std::span<const Vertex> corners() const { return {m_corners.data(), m_count}; }

private:
    void push(const Vertex& corner) {
        if (m_count < m_corners.size())
            m_corners[m_count++] = corner;
    }

    /// Keeps what lies on one `side` of the line where coordinate `axis` is `limit`.
    void cut(int axis, float limit, float side) {
        // A copy, since push writes the surviving corners back into m_corners from the start.
        const auto before = m_corners;
        const std::size_t count = std::exchange(m_count, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& from = before[i];
            const Vertex& to = before[(i + 1) % count];
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0)
                push(from);
            // Strictly below zero, since a corner on the line has depth 0 and is kept by itself.
            // From depth 3 to depth -1 the new corner lies at t = 3 / 4.
            if (fromDepth * toDepth < 0) {
                const float t = fromDepth / (fromDepth - toDepth);
                push({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                      mix(from.color, to.color, t)});
            }
        }
    }

    // Four corners, and at most two more from each of four cuts: 4 + 4 * 2 = 12.
    std::array<Vertex, 12> m_corners;
    std::size_t m_count = 0;
};

Rect boundsOf(std::span<const Vertex> polygon) {
    Rect bounds{polygon.front().position, polygon.front().position};
    for (const Vertex& corner : polygon.subspan(1))
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    return bounds;
}

bool isFinite(const Vertex& corner) {
    return std::isfinite(corner.position.x + corner.position.y);
}

float saturate(float value) {
    // NaN becomes 0, since std::max gives its first argument when the comparison fails.
    return std::min(std::max(0.0f, value), 1.0f);
}

glm::u8vec4 toBytes(Color color) {
    // Adding a half rounds to the nearest byte, as the conversion cuts off the fraction: 0.5 gives
    // 128, and 1 gives 255.5, so 255.
    return glm::vec4(saturate(color.r), saturate(color.g), saturate(color.b), saturate(color.a)) * 255.0f + 0.5f;
}

} // namespace

Quad makeQuad(const Transform& toScreen, const Rect& rect, const Rect& uv, Color color) {
    return {{{toScreen(rect.min), uv.min, color},
             {toScreen({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color},
             {toScreen(rect.max), uv.max, color},
             {toScreen({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color}}};
}

void DrawList::gatherScene(float pixelsPerPoint) {
    begin(screen().size(), pixelsPerPoint);
    for (const ObjectView& view : viewDrawables())
        for (const Drawable* drawable : view.object->drawables())
            if (drawable->isActiveAndEnabled() && drawable->color().a * view.opacity > 0)
                logExceptions([&] { drawable->draw(*this, view); });
    world().drawOverlays(*this);
}

std::size_t DrawList::Batch::polygonEnd(std::size_t first) const {
    std::size_t end = first + 3;
    // Indices 0 1 2, 0 2 3, 4 5 6 give 6 from `first` 0: the second triangle begins at 0 and goes
    // on from 2, the third does neither.
    while (end + 2 < indices.size() && indices[end] == indices[end - 3] && indices[end + 1] == indices[end - 1])
        end += 3;
    return end;
}

void DrawList::begin(Vec2 screenSize, float pixelsPerPoint) {
    m_screen = {Vec2(0), screenSize};
    m_pixelsPerPoint = pixelsPerPoint;
    for (Batch& batch : m_batches) {
        batch.texture.reset();
        batch.vertices.clear();
        batch.indices.clear();
    }
    m_batchCount = 0;
    // One more each way, so that a point on the far edge has a cell: with a width of 320, x = 320
    // falls in cell 20, the twenty-first.
    m_gridSize = glm::ivec2(screenSize / kCellSize) + 1;
    m_topBatches.assign(std::size_t(m_gridSize.x) * m_gridSize.y, 0);
}

void DrawList::add(std::span<const Vertex> polygon, const TexturePtr& texture, Blend blend, const Rect& clip) {
    add(polygon, texture, blend, clip, Sharing::BySize);
}

void DrawList::addPlain(std::span<const Vertex> polygon, Blend blend, const Rect& clip) {
    add(polygon, nullptr, blend, clip, Sharing::None);
}

void DrawList::add(std::span<const Vertex> polygon, const TexturePtr& texture, Blend blend, const Rect& clip,
                   Sharing sharing) {
    const Rect bounds = boundsOf(polygon);
    const Rect visible = bounds.intersection(clip).intersection(m_screen);
    if (visible.isEmpty() || !std::ranges::all_of(polygon, isFinite))
        return;
    // A polygon wholly inside goes in uncut. A slanting one may miss the clip though its bounds
    // meet it, and then fewer than three corners are left.
    if (visible.min == bounds.min && visible.max == bounds.max)
        append(polygon, texture, blend, visible, sharing);
    else if (const ClippedPolygon clipped(polygon, visible); clipped.corners().size() >= 3)
        append(clipped.corners(), texture, blend, visible, sharing);
}

void DrawList::fillRect(const Rect& rect, Color color) {
    add(makeQuad({}, rect, {}, color), nullptr, Blend::Normal, m_screen);
}

void DrawList::append(std::span<const Vertex> polygon, const TexturePtr& texture, Blend blend, const Rect& bounds,
                      Sharing sharing) {
    Batch& batch = batchFor(texture, bounds, sharing);
    const int first = static_cast<int>(batch.vertices.size());
    for (const Vertex& corner : polygon) {
        // They differ only where a plain polygon has joined a textured batch, which firstBatchOf
        // allows only if there is a white texel.
        const Vec2 uv = batch.texture == texture ? corner.uv : *batch.texture->whiteUv();
        batch.vertices.push_back({corner.position, {saturate(uv.x), saturate(uv.y)}, toBytes(corner.color), blend});
    }
    // Corners 8 to 11 give 8 9 10 and 8 10 11, the pattern that polygonEnd looks for.
    for (int last = first + 2; last < std::ssize(batch.vertices); ++last)
        for (const int index : {first, last - 1, last})
            batch.indices.push_back(index);
}

DrawList::Batch& DrawList::batchFor(const TexturePtr& texture, const Rect& bounds, Sharing sharing) {
    const glm::ivec2 first(bounds.min / kCellSize);
    const glm::ivec2 last(bounds.max / kCellSize);
    const auto forEachCell = [&](auto visit) {
        for (int y = first.y; y <= last.y; ++y) {
            BatchIndex* row = m_topBatches.data() + y * m_gridSize.x;
            for (int x = first.x; x <= last.x; ++x)
                visit(row[x]);
        }
    };

    // Where the cells hold 2 and 5, the polygon must go into batch 5 or a later one. Sharing a
    // cell counts as overlapping, which may cost a batch but keeps the order.
    BatchIndex earliest = 0;
    forEachCell([&](BatchIndex top) { earliest = std::max(earliest, top); });
    // A plain colour may ride along with a texture's white texel, which spares a draw call. Over a large area that
    // costs more than the call: a rasteriser in software works out a texel for every pixel, several times slower than
    // a plain colour.
    constexpr float kMostSharedPixels = 64 * 64;
    // In pixels: 40 by 40 points at 2 pixels per point are 6400 pixels, over the limit of 4096.
    const Vec2 size = (bounds.max - bounds.min) * m_pixelsPerPoint;
    const bool mayShare = sharing == Sharing::BySize && size.x * size.y <= kMostSharedPixels;
    const BatchIndex chosen = firstBatchOf(texture, earliest, mayShare);
    forEachCell([&](BatchIndex& top) { top = chosen; });
    return m_batches[chosen];
}

DrawList::BatchIndex DrawList::firstBatchOf(const TexturePtr& texture, BatchIndex earliest, bool mayShare) {
    for (std::size_t index = earliest; index < m_batchCount; ++index) {
        const TexturePtr& bound = m_batches[index].texture;
        // A plain polygon that gets past the first test has met a batch with a texture, so `bound`
        // is not null.
        if (bound == texture || (!texture && mayShare && bound->whiteUv()))
            return static_cast<BatchIndex>(index);
    }
    if (m_batchCount == m_batches.size())
        m_batches.emplace_back();
    m_batches[m_batchCount].texture = texture;
    return static_cast<BatchIndex>(m_batchCount++);
}

} // namespace Engine
