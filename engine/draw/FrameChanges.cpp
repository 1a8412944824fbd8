/*
 * Finds which rectangles of the output differ from the last frame, by comparing polygons rather
 * than pixels. compare places each polygon in pixels and folds its digest into the cells of a
 * coarse grid that it may change; cells whose digests differ from last time are joined into a few
 * rectangles. A polygon that hides a whole cell starts that cell's digest anew, so changes beneath
 * it do not count, and Opacity tells from summed counts of blocks where a picture is opaque or
 * clear. Each compare leaves its polygons, effects and cells for the next, and isCovered answers
 * from the latest cells.
 */
#include "engine/draw/FrameChanges.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>

namespace Engine {
namespace {

// The digest of a cell on which nothing is drawn. fold adds it as well, so that a zero word folded
// into a zero digest does not stay zero.
constexpr std::uint64_t kEmptyCell = 0x9e3779b97f4a7c15;

/// Folds one word into a digest, so that both the words and their order count.
std::uint64_t fold(std::uint64_t digest, std::uint64_t word) {
    digest ^= word + kEmptyCell + (digest << 6) + (digest >> 2);
    digest *= 0xff51afd7ed558ccd;
    return digest ^ (digest >> 29);
}

std::uint64_t fold(std::uint64_t digest, Vec2 pair) {
    return fold(digest,
                std::uint64_t{std::bit_cast<std::uint32_t>(pair.x)} << 32 | std::bit_cast<std::uint32_t>(pair.y));
}

std::uint64_t digestOf(const DrawList::PackedVertex& corner) {
    std::uint64_t digest = fold(fold(0, corner.position), corner.uv);
    const glm::u8vec4 color = corner.color;
    // Alpha is widened before the shift: as an int, 255 << 24 would turn negative and spill its
    // sign over the blend mode above it.
    return fold(digest, std::uint64_t{color.r} | color.g << 8 | color.b << 16 | std::uint64_t{color.a} << 24 |
                            std::uint64_t(corner.blend) << 32);
}

Rect boundsOf(std::span<const Vec2> points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points.subspan(1))
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Twice the polygon's area, positive where its corners go anticlockwise with y up.
float twiceSignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice;
}

/// Whether the rectangle lies wholly within the convex polygon, whichever way round its corners go.
bool isInside(std::span<const Vec2> polygon, const Rect& rect) {
    // Multiplying each test by this sign makes it hold for either direction. A polygon without
    // area holds nothing.
    const float turn = twiceSignedArea(polygon);
    if (turn == 0)
        return false;
    const std::array points{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - from;
        // In a convex polygon the rectangle lies inside if its four corners do. A corner on an
        // edge counts as inside.
        for (const Vec2 point : points)
            if (cross(edge, point - from) * turn < 0)
                return false;
    }
    return true;
}

/// The least and greatest x of the convex polygon between two heights, if it reaches between them.
std::optional<std::pair<float, float>> spanInBand(std::span<const Vec2> polygon, float top, float bottom) {
    float least = std::numeric_limits<float>::infinity();
    float greatest = -least;
    const auto take = [&](float x) {
        least = std::min(least, x);
        greatest = std::max(greatest, x);
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // The extremes lie either at corners within the band or where an edge crosses one of its
        // two heights.
        if (from.y >= top && from.y <= bottom)
            take(from.x);
        // An edge from (0, 0) to (10, 20) crosses height 5 at x = 2.5. The strict test also means
        // that the two ends differ in y, so the division is not by zero.
        for (const float height : {top, bottom})
            if ((from.y - height) * (to.y - height) < 0)
                take(glm::mix(from.x, to.x, (height - from.y) / (to.y - from.y)));
    }
    if (!(least <= greatest))
        return std::nullopt;
    return std::pair(least, greatest);
}

/// The map from pixels to texture coordinates that the polygon's corners follow, if there is one.
std::optional<Transform> affineUv(std::span<const Vec2> points, std::span<const Vec2> uvs) {
    // Three corners settle the map, unless they lie almost on one line, where the matrix has no
    // usable inverse.
    const glm::mat2 sides(points[1] - points[0], points[2] - points[0]);
    if (std::abs(glm::determinant(sides)) < 1e-3f)
        return std::nullopt;
    const glm::mat2 map = glm::mat2(uvs[1] - uvs[0], uvs[2] - uvs[0]) * glm::inverse(sides);
    const Transform toUv{map[0], map[1], uvs[0] - map * points[0]};
    constexpr float kTolerance = 1e-4f;
    // The other corners must agree. On a square whose fourth corner should have v = 1 but has 0.9,
    // no single map fits, and the answer is none.
    for (std::size_t i = 3; i < points.size(); ++i)
        if (glm::any(glm::greaterThan(glm::abs(toUv(points[i]) - uvs[i]), Vec2(kTolerance))))
            return std::nullopt;
    return toUv;
}

/// Whether the convex polygon is a rectangle with sides along the axes, and so the same as its bounds.
bool isUpright(std::span<const Vec2> polygon, const Rect& bounds) {
    for (const Vec2 point : polygon)
        if ((point.x != bounds.min.x && point.x != bounds.max.x) ||
            (point.y != bounds.min.y && point.y != bounds.max.y))
            return false;
    // Three corners of a rectangle pass the test above too, yet cover only half of it.
    return polygon.size() >= 4;
}

FrameChanges::Content contentOf(std::span<const FrameChanges::Content> contents, std::size_t batch) {
    return batch < contents.size() ? contents[batch] : FrameChanges::Content{};
}

/// Bit for bit, as the digests take them.
template <class T>
bool isSameAs(std::span<const T> kept, std::span<const T> given) {
    return kept.size() == given.size() &&
           (given.empty() || std::memcmp(kept.data(), given.data(), given.size_bytes()) == 0);
}

int areaOf(const PixelRect& rect) {
    return rect.size.x * rect.size.y;
}

PixelRect unionOf(const PixelRect& a, const PixelRect& b) {
    const glm::ivec2 corner = glm::min(a.corner, b.corner);
    return {corner, glm::max(a.corner + a.size, b.corner + b.size) - corner};
}

} // namespace

// Each table counts, for every corner between blocks, the marked blocks above and to the left of
// it, so that a rectangle of blocks is counted with four lookups. The three marks are: some texel
// not fully opaque, some texel not fully clear, and every texel clear. Blocks at the far edges may
// be partly filled, since the division rounds up.
Opacity::Opacity(const std::uint8_t* rgba, int width, int height, int pitch)
    : m_size(width, height), m_blocks((m_size + kBlockTexels - 1) / kBlockTexels),
      m_clearBefore(std::size_t(m_blocks.x + 1) * (m_blocks.y + 1), 0), m_seenBefore(m_clearBefore),
      m_emptyBefore(m_clearBefore) {
    std::vector<bool> isClear(std::size_t(m_blocks.x) * m_blocks.y, false);
    std::vector<bool> isSeen(isClear.size(), false);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + std::ptrdiff_t(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const std::size_t block = std::size_t(y / kBlockTexels) * m_blocks.x + x / kBlockTexels;
            const std::uint8_t alpha = row[x * 4 + 3];
            if (alpha != 255)
                isClear[block] = true;
            if (alpha != 0)
                isSeen[block] = true;
        }
    }
    // A row and a column of zeros come first, so that the sums need no special case at the edges.
    const int stride = m_blocks.x + 1;
    for (int y = 0; y < m_blocks.y; ++y)
        for (int x = 0; x < m_blocks.x; ++x) {
            const std::size_t block = std::size_t(y) * m_blocks.x + x;
            const std::size_t at = std::size_t(y + 1) * stride + x + 1;
            const auto count = [&](std::vector<int>& counts, bool isCounted) {
                // With 3 above, 2 to the left and 1 counted in both, a marked block makes 1 + 3 +
                // 2 - 1 = 5.
                counts[at] = int(isCounted) + counts[at - stride] + counts[at - 1] - counts[at - stride - 1];
            };
            count(m_clearBefore, isClear[block]);
            count(m_seenBefore, isSeen[block]);
            count(m_emptyBefore, !isSeen[block]);
        }
}

// m_clearBefore counts the blocks with any texel below full alpha, so a count of none means opaque
// throughout.
bool Opacity::isOpaque(const Rect& uv) const {
    return isNone(m_clearBefore, uv);
}

bool Opacity::isClear(const Rect& uv) const {
    return isNone(m_seenBefore, uv);
}

// True where each block has something to see, even if parts of it are clear. It lets findEffects
// spare the look at each cell.
bool Opacity::isNowhereClear(const Rect& uv) const {
    return isNone(m_emptyBefore, uv);
}

/// A texel more all round, which filtering reaches.
bool Opacity::isNone(const std::vector<int>& countsBefore, const Rect& uv) const {
    // An image without texels answers no to all three questions, so nothing is hidden or left out
    // on its account.
    if (m_blocks.x == 0 || m_blocks.y == 0)
        return false;
    const Vec2 low = glm::min(uv.min, uv.max) * Vec2(m_size);
    const Vec2 high = glm::max(uv.min, uv.max) * Vec2(m_size);
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low)) - 1, glm::ivec2(0), m_size - 1) / kBlockTexels;
    // One past the last block, as the counts need. Coordinates outside the image are clamped to
    // its edge texels.
    const glm::ivec2 last = glm::clamp(glm::ivec2(glm::ceil(high)) + 1, glm::ivec2(0), m_size - 1) / kBlockTexels + 1;
    const int stride = m_blocks.x + 1;
    const auto at = [&](int x, int y) { return countsBefore[std::size_t(y) * stride + x]; };
    return at(last.x, last.y) - at(first.x, last.y) - at(last.x, first.y) + at(first.x, first.y) == 0;
}

// Cuts the polygon by the line of each hull edge in turn and leaves the result in `polygon`, which
// ends up empty if nothing of it lies within. `scratch` must be another vector: its contents are
// lost, and the two trade their memory. The hull may go either way round.
void clipToConvex(std::vector<Vec2>& polygon, std::span<const Vec2> hull, std::vector<Vec2>& scratch) {
    const float turn = twiceSignedArea(hull);
    if (turn == 0) {
        polygon.clear();
        return;
    }
    std::vector<Vec2>& kept = scratch;
    for (std::size_t i = 0; i < hull.size() && !polygon.empty(); ++i) {
        const Vec2 from = hull[i];
        const Vec2 edge = hull[(i + 1) % hull.size()] - from;
        const auto side = [&](Vec2 point) { return cross(edge, point - from) * turn; };
        kept.clear();
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const Vec2 a = polygon[k];
            const Vec2 b = polygon[(k + 1) % polygon.size()];
            const float sideA = side(a);
            const float sideB = side(b);
            if (sideA >= 0)
                kept.push_back(a);
            // One side is at least 0 and the other below it, so their difference is not zero. With
            // 6 and -2 the cut is at 6 / 8 of the way from a to b.
            if ((sideA >= 0) != (sideB >= 0))
                kept.push_back(a + (b - a) * (sideA / (sideA - sideB)));
        }
        std::swap(polygon, kept);
    }
}

float areaOf(std::span<const Vec2> polygon) {
    return std::abs(twiceSignedArea(polygon)) / 2;
}

// A convex outline, in texture coordinates, around the blocks within `uv` that have anything to
// see. It is empty where there are none. The margin for filtering may take it a little beyond
// `uv`, and below 0 or above 1.
std::vector<Vec2> Opacity::seenHull(const Rect& uv) const {
    if (m_blocks.x == 0 || m_blocks.y == 0)
        return {};
    const Vec2 low = glm::min(uv.min, uv.max) * Vec2(m_size);
    const Vec2 high = glm::max(uv.min, uv.max) * Vec2(m_size);
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low)), glm::ivec2(0), m_size - 1) / kBlockTexels;
    // A right edge at exactly texel 64 ends with texel 63, so that the next block is not taken in.
    const glm::ivec2 last = glm::clamp(glm::ivec2(glm::ceil(high)) - 1, glm::ivec2(0), m_size - 1) / kBlockTexels;
    const int stride = m_blocks.x + 1;
    const auto isSeen = [&](int x, int y) {
        const auto at = [&](int atX, int atY) { return m_seenBefore[std::size_t(atY) * stride + atX]; };
        return at(x + 1, y + 1) - at(x, y + 1) - at(x + 1, y) + at(x, y) != 0;
    };
    // The ends of each row's seen blocks, widened by the two texels that filtering may reach from outside them.
    constexpr float kReach = 2;
    std::vector<Vec2> ends;
    for (int y = first.y; y <= last.y; ++y) {
        int left = first.x;
        while (left <= last.x && !isSeen(left, y))
            ++left;
        if (left > last.x)
            continue;
        int right = last.x;
        while (!isSeen(right, y))
            --right;
        const float top = float(y * kBlockTexels) - kReach;
        const float bottom = float((y + 1) * kBlockTexels) + kReach;
        const float leftX = float(left * kBlockTexels) - kReach;
        const float rightX = float((right + 1) * kBlockTexels) + kReach;
        ends.insert(ends.end(), {{leftX, top}, {leftX, bottom}, {rightX, top}, {rightX, bottom}});
    }
    if (ends.empty())
        return {};
    // Their convex hull, by the monotone chain.
    std::ranges::sort(ends, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return cross(a - o, b - o); };
    std::vector<Vec2> hull(2 * ends.size());
    std::size_t count = 0;
    // The lower chain, from left to right. A point that makes no strict left turn is dropped, so
    // corners along a straight line are not kept.
    for (const Vec2 point : ends) {
        while (count >= 2 && turn(hull[count - 2], hull[count - 1], point) <= 0)
            --count;
        hull[count++] = point;
    }
    // The upper chain, from right to left. `lower` keeps it from taking away points of the lower
    // one.
    for (std::size_t i = ends.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && turn(hull[count - 2], hull[count - 1], ends[i]) <= 0)
            --count;
        hull[count++] = ends[i];
    }
    // The walk ends at the point where it began, which would otherwise be there twice.
    hull.resize(count - 1);
    for (Vec2& corner : hull)
        corner /= Vec2(m_size);
    return hull;
}

bool FrameChanges::isCovered(const PixelRect& area) const {
    // Looks at each cell between these two, as the latest compare left it. An area that runs past
    // the last row or column of the grid does not count as covered.
    const glm::ivec2 first = area.corner / kCellPixels;
    const glm::ivec2 last = (area.corner + area.size - 1) / kCellPixels;
    if (m_covered.size() != std::size_t(m_gridSize.x) * m_gridSize.y || glm::any(glm::lessThan(first, glm::ivec2(0))) ||
        glm::any(glm::greaterThanEqual(last, m_gridSize)))
        return false;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (!m_covered[std::size_t(y) * m_gridSize.x + x])
                return false;
    return true;
}

FrameChanges::PixelSpan FrameChanges::spanOf(std::span<const Vec2, 3> corners) {
    return spanOf(Rect{glm::min(glm::min(corners[0], corners[1]), corners[2]),
                       glm::max(glm::max(corners[0], corners[1]), corners[2])});
}

FrameChanges::PixelSpan FrameChanges::spanOf(const Rect& bounds) {
    // Clamped as floats first: a corner may lie far outside, and the window is never that large.
    constexpr float kFar = 1 << 24;
    // Rounded outwards, with one pixel more: from 10.3 to 20.2 gives 9 to 22.
    return {glm::ivec2(glm::floor(glm::clamp(bounds.min, -kFar, kFar))) - 1,
            glm::ivec2(glm::ceil(glm::clamp(bounds.max, -kFar, kFar))) + 1};
}

// A polygon of the list, placed in pixels. push does not check for room, so compare stops at
// kMostCorners; the rest of a longer fan becomes another polygon with the same first corner.
struct FrameChanges::Polygon {
    static constexpr std::size_t kMostCorners = 16;

    std::array<Vec2, kMostCorners> corners;
    std::array<Vec2, kMostCorners> uvs;
    std::size_t count = 0;
    std::uint64_t digest = 0;
    /// Whether its colours are opaque and drawn over what lies below.
    bool isOpaque = true;

    void push(const DrawList::PackedVertex& corner, Vec2 pixel) {
        corners[count] = pixel;
        uvs[count++] = corner.uv;
        // The digest takes the corner as the list has it, in points. Where it is placed is
        // compared apart, in m_placement.
        digest = fold(digest, digestOf(corner));
        isOpaque = isOpaque && corner.color.a == 255 && corner.blend == Blend::Normal;
    }
    std::span<const Vec2> points() const { return std::span(corners).first(count); }
};

// Nothing pads a corner, so its bytes are its fields.
static_assert(sizeof(DrawList::PackedVertex) == 2 * sizeof(Vec2) + sizeof(glm::u8vec4) + sizeof(Blend));

// Compares the list with the flat copies that keep made. `ends` holds where each batch stops:
// batches of 4 and 3 vertices give 4 and 7, so the second runs from 4 to 7. Textures are not
// compared, so a change of picture shows only through its Content.
bool FrameChanges::Given::isSame(std::span<const DrawList::Batch> batches, std::span<const Content> given) const {
    if (batches.size() != ends.size())
        return false;
    std::pair<std::size_t, std::size_t> start{0, 0};
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const std::pair<std::size_t, std::size_t> end = ends[b];
        if (contents[b] != contentOf(given, b) ||
            !isSameAs(std::span(vertices).subspan(start.first, end.first - start.first),
                      std::span(batches[b].vertices)) ||
            !isSameAs(std::span(indices).subspan(start.second, end.second - start.second),
                      std::span(batches[b].indices)))
            return false;
        start = end;
    }
    return true;
}

void FrameChanges::Given::keep(std::span<const DrawList::Batch> batches, std::span<const Content> given) {
    vertices.clear();
    indices.clear();
    ends.clear();
    contents.clear();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        vertices.insert(vertices.end(), batches[b].vertices.begin(), batches[b].vertices.end());
        indices.insert(indices.end(), batches[b].indices.begin(), batches[b].indices.end());
        ends.emplace_back(vertices.size(), indices.size());
        contents.push_back(contentOf(given, b));
    }
}

// Gives the rectangles that differ from the last frame, in pixels: none if nothing has changed,
// and the whole output if its size or the placement has. The span looks into m_rects, so the next
// call overwrites it.
std::span<const PixelRect> FrameChanges::compare(const DrawList& list, const Transform& toPixels, glm::ivec2 outputSize,
                                                 std::span<const Content> contents) {
    std::uint64_t placement =
        fold(fold(fold(fold(0, Vec2(outputSize)), toPixels.xAxis), toPixels.yAxis), toPixels.origin);
    const bool isPlacedAsBefore = std::exchange(m_placement, placement) == placement;
    m_rects.clear();
    // The same polygons, placed the same, give the same cells, unless the last cells are forgotten.
    if (isPlacedAsBefore && !m_cells.empty() && m_given.isSame(list.batches(), contents))
        return m_rects;
    m_given.keep(list.batches(), contents);
    // What the polygons did to their cells last time holds only where they are placed as before.
    std::swap(m_effects, m_lastEffects);
    std::swap(m_found, m_lastFound);
    m_effects.clear();
    m_found.clear();
    // Sorted for the binary search in add. An effect names its cell by an index, which means
    // another place in a grid of another width.
    if (isPlacedAsBefore)
        std::ranges::sort(m_lastFound, {}, &std::pair<std::uint64_t, Effects>::first);
    else
        m_lastFound.clear();
    m_outputSize = glm::max(outputSize, 0);
    m_gridSize = (m_outputSize + kCellPixels - 1) / kCellPixels;
    m_building.assign(std::size_t(m_gridSize.x) * m_gridSize.y, Cell{.digest = kEmptyCell});
    m_hidden.clear();

    const std::span batches = list.batches();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const DrawList::Batch& batch = batches[b];
        const Content content = contentOf(contents, b);
        const auto corner = [&](std::size_t i) -> const DrawList::PackedVertex& {
            return batch.vertices[batch.indices[i]];
        };
        for (std::size_t i = 0; i + 2 < batch.indices.size();) {
            const std::size_t end = batch.polygonEnd(i);
            // Starting from the content's version, so that a new version changes every cell that
            // the batch's polygons are folded into.
            Polygon polygon{.digest = content.version};
            for (int k = 0; k < 3; ++k)
                polygon.push(corner(i + k), toPixels(corner(i + k).position));
            // Each further triangle of the fan brings one new corner, its last: 0 1 2, 0 2 3 gives
            // the corners 0, 1, 2, 3.
            for (i += 3; i < end && polygon.count < Polygon::kMostCorners; i += 3)
                polygon.push(corner(i + 2), toPixels(corner(i + 2).position));
            add(polygon, content);
        }
    }

    m_newCells.resize(m_building.size());
    m_covered.resize(m_building.size());
    for (std::size_t cell = 0; cell < m_building.size(); ++cell) {
        m_newCells[cell] = m_building[cell].digest;
        m_covered[cell] = m_building[cell].isCovered;
    }
    if (!isPlacedAsBefore || m_cells.size() != m_newCells.size()) {
        if (glm::all(glm::greaterThan(m_outputSize, glm::ivec2(0))))
            m_rects.push_back({{0, 0}, m_outputSize});
    } else {
        joinChangedCells();
        joinClosestRects();
    }
    std::swap(m_cells, m_newCells);
    return m_rects;
}

/// Folds the polygon into each cell that it may touch. What it does there is looked for again only where it was not in
/// the last frame.
void FrameChanges::add(const Polygon& polygon, const Content& content) {
    // All that findEffects goes by, besides the placement: the same polygon may hide a cell with
    // one picture and not with another.
    const std::uint64_t key =
        fold(fold(polygon.digest, std::uint64_t(reinterpret_cast<std::uintptr_t>(content.opacity))), content.isPlain);
    Effects effects{.first = std::uint32_t(m_effects.size())};
    const auto last = std::ranges::lower_bound(m_lastFound, key, {}, &std::pair<std::uint64_t, Effects>::first);
    if (last != m_lastFound.end() && last->first == key) {
        const auto kept = m_lastEffects.begin() + last->second.first;
        m_effects.insert(m_effects.end(), kept, kept + last->second.count);
    } else {
        findEffects(polygon, content);
    }
    effects.count = std::uint32_t(m_effects.size()) - effects.first;
    m_found.emplace_back(key, effects);
    apply(std::span(m_effects).subspan(effects.first, effects.count), polygon.digest);
}

void FrameChanges::apply(std::span<const Effect> effects, std::uint64_t digest) {
    for (const Effect& effect : effects) {
        Cell& cell = m_building[effect.cell];
        if (effect.kind == Effect::Cover) {
            // What was folded before is dropped, along with any mask, so a change beneath this
            // polygon leaves the digest as it was.
            cell = {.digest = fold(kEmptyCell, digest), .isCovered = true};
            continue;
        }
        cell.digest = fold(cell.digest, digest);
        // `since` holds what was drawn from the first partial hider on. That first one is not
        // folded here, since hide starts `since` with it.
        if (cell.mask != kNoMask)
            cell.since = fold(cell.since, digest);
        if (effect.kind == Effect::FoldAndHide) {
            const auto [firstX, firstY, lastX, lastY] = effect.hidden;
            // For 4 to 7 this is 15 << 4, which sets bits 4 to 7. It is worked out in 64 bits
            // because a run of 32 pixels would shift too far in 32.
            const auto row = std::uint32_t((std::uint64_t{1} << (lastX - firstX + 1)) - 1) << firstX;
            Mask hidden{};
            for (int y = firstY; y <= lastY; ++y)
                hidden[std::size_t(y)] = row;
            const auto at = int(effect.cell);
            hide(cell, glm::ivec2(at % m_gridSize.x, at / m_gridSize.x) * kCellPixels, hidden, digest);
        }
    }
}

/// Where it hides all that lies below, the cell is to begin anew with it.
void FrameChanges::findEffects(const Polygon& polygon, const Content& content) {
    // Lists the polygon's effects row by row: a cell is covered, partly hidden or only folded
    // into, and cells where a large picture is clear are left out.
    const std::span<const Vec2> points = polygon.points();
    const Rect bounds = boundsOf(points);
    // Only a polygon wider and taller than a cell can hide one.
    const bool mayHide = polygon.isOpaque && (content.isPlain || content.opacity) &&
                         glm::all(glm::greaterThan(bounds.size(), Vec2(kCellPixels + 2)));
    // Where its texels are all clear, a picture adds nothing to what lies below, however it blends. Only a large one
    // is worth the look, which costs the game's thread a little for every cell.
    const bool mayBeClear =
        !content.isPlain && content.opacity && glm::all(glm::greaterThan(bounds.size(), Vec2(2 * kCellPixels)));
    const std::optional<Transform> toUv = (mayHide || mayBeClear) && !content.isPlain
                                              ? affineUv(points, std::span(polygon.uvs).first(polygon.count))
                                              : std::nullopt;
    const auto uvOf = [&](const Rect& area) {
        Rect uv{(*toUv)(area.min), (*toUv)(area.min)};
        for (const Vec2 point : {Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)})
            uv = {glm::min(uv.min, (*toUv)(point)), glm::max(uv.max, (*toUv)(point))};
        return uv;
    };
    // With no effects, such a polygon may move without any cell changing, so long as it stays
    // clear.
    if (mayBeClear && toUv && content.opacity->isClear(uvOf(bounds)))
        return;
    const bool isPartlyClear = mayBeClear && toUv && !content.opacity->isNowhereClear(uvOf(bounds));
    const bool isWhollyOpaque = content.isPlain || (mayHide && toUv && content.opacity->isOpaque(uvOf(bounds)));
    const auto hides = [&](const Rect& cell) {
        if (!mayHide || !isInside(points, cell))
            return false;
        return isWhollyOpaque || (toUv && content.opacity->isOpaque(uvOf(cell)));
    };
    // An upright rectangle hides the pixels whose centres lie within it, where its texels are opaque over all of its
    // part of the cell, so that two which meet in a cell, as the pieces of a framed panel do, hide it between them.
    // Only long ones are looked at so, as the sides of a panel are, since the look costs the game's thread a little for
    // every cell on the rectangle's edge.
    const bool hidesPixels = mayHide && (isWhollyOpaque || toUv) &&
                             std::max(bounds.size().x, bounds.size().y) > 3 * kCellPixels && isUpright(points, bounds);
    // Inside by more than the rasteriser's rounding, so that it draws them.
    constexpr float kInside = 1.0f / 16;
    // Pixel i has its centre at i + 0.5. Bounds from 10 to 20 hide pixels 10 to 19; from 10.45,
    // pixel 10 is left out, as its centre is only 0.05 inside.
    const glm::ivec2 firstHidden(glm::ceil(glm::max(bounds.min + kInside - 0.5f, -1e7f)));
    const glm::ivec2 lastHidden(glm::floor(glm::min(bounds.max - kInside - 0.5f, 1e7f)));
    // The first and last hidden pixel, counted from the cell's corner. uvOf needs toUv, and
    // hidesPixels sees to it that there is one unless isWhollyOpaque spares the look.
    const auto hiddenPixels = [&](glm::ivec2 corner) -> std::optional<std::array<std::uint8_t, 4>> {
        const glm::ivec2 first = glm::max(firstHidden, corner);
        const glm::ivec2 last = glm::min(lastHidden, corner + kCellPixels - 1);
        if (glm::any(glm::greaterThan(first, last)) ||
            !(isWhollyOpaque || content.opacity->isOpaque(uvOf({Vec2(first) + 0.5f, Vec2(last) + 0.5f}))))
            return std::nullopt;
        const glm::u8vec2 from(first - corner);
        const glm::u8vec2 to(last - corner);
        return std::array{from.x, from.y, to.x, to.y};
    };

    const int firstRow = std::max(0, int(std::floor(std::max(bounds.min.y - 1, -1e7f))) / kCellPixels);
    const int lastRow = std::min(m_gridSize.y - 1, int(std::floor(std::min(bounds.max.y + 1, 1e7f))) / kCellPixels);
    for (int y = firstRow; y <= lastRow; ++y) {
        const float top = float(y * kCellPixels);
        // The span is found for each row, so that a long slanting polygon touches the cells along
        // it rather than all of its bounds.
        const std::optional<std::pair<float, float>> span = spanInBand(points, top - 1, top + kCellPixels + 1);
        if (!span)
            continue;
        const int first = std::max(0, int(std::floor(std::max(span->first - 1, -1e7f))) / kCellPixels);
        const int last = std::min(m_gridSize.x - 1, int(std::floor(std::min(span->second + 1, 1e7f))) / kCellPixels);
        for (int x = first; x <= last; ++x) {
            // One pixel more all round, for rounding and for the texels that filtering reaches.
            const Vec2 corner(float(x * kCellPixels), top);
            const Rect reach{corner - 1.0f, corner + float(kCellPixels) + 1.0f};
            if (isPartlyClear && content.opacity->isClear(uvOf(reach)))
                continue;
            Effect& effect = m_effects.emplace_back(Effect{.cell = std::uint32_t(y * m_gridSize.x + x)});
            if (mayHide && hides(reach)) {
                effect.kind = Effect::Cover;
            } else if (hidesPixels) {
                if (const auto hidden = hiddenPixels(glm::ivec2(x, y) * kCellPixels)) {
                    effect.kind = Effect::FoldAndHide;
                    effect.hidden = *hidden;
                }
            }
        }
    }
}

/// Once the pixels hidden since the first of them make up the whole cell, nothing drawn before that first one shows.
void FrameChanges::hide(Cell& cell, glm::ivec2 corner, const Mask& hidden, std::uint64_t digest) {
    // The first polygon to hide a part of the cell. The mask has a word for each row and a bit for
    // each pixel.
    if (cell.mask == kNoMask) {
        cell.mask = std::uint32_t(m_hidden.size());
        cell.since = fold(kEmptyCell, digest);
        // What lies beyond the window is never drawn, and counts as hidden.
        const glm::ivec2 inside = glm::clamp(m_outputSize - corner, 0, kCellPixels);
        // With 4 columns inside the window, the lowest four bits stay clear and the others are
        // set.
        const auto outside = ~std::uint32_t((std::uint64_t{1} << inside.x) - 1);
        Mask& beyond = m_hidden.emplace_back();
        for (std::size_t y = 0; y < beyond.size(); ++y)
            beyond[y] = int(y) < inside.y ? outside : ~std::uint32_t{0};
    }
    // Taken only now, since emplace_back may have moved the masks.
    Mask& mask = m_hidden[cell.mask];
    bool isWhole = true;
    for (std::size_t y = 0; y < mask.size(); ++y) {
        mask[y] |= hidden[y];
        isWhole = isWhole && mask[y] == ~std::uint32_t{0};
    }
    // The cell forgets its mask too, so a later partial hider starts a new one.
    if (isWhole)
        cell = {.digest = cell.since, .isCovered = true};
}

/// Runs of changed cells in a row, each joined to the rectangle above it where that spans the same columns.
void FrameChanges::joinChangedCells() {
    const auto isChanged = [&](int x, int y) {
        const std::size_t cell = std::size_t(y) * m_gridSize.x + x;
        return m_cells[cell] != m_newCells[cell];
    };
    // In cells until the end.
    std::vector<PixelRect> open;
    std::vector<PixelRect> next;
    // One row past the end, where no run is found, so that the rectangles still open are written
    // out.
    for (int y = 0; y <= m_gridSize.y; ++y) {
        next.clear();
        for (int x = 0; y < m_gridSize.y && x < m_gridSize.x;) {
            if (!isChanged(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < m_gridSize.x && isChanged(x, y))
                ++x;
            // A run at columns 2 to 4 in both row 1 and row 2 gives one rectangle, with corner (2,
            // 1) and size (3, 2).
            const auto above = std::ranges::find_if(
                open, [&](const PixelRect& rect) { return rect.corner.x == start && rect.size.x == x - start; });
            if (above == open.end()) {
                next.push_back({{start, y}, {x - start, 1}});
            } else {
                next.push_back(*above);
                ++next.back().size.y;
                open.erase(above);
            }
        }
        for (const PixelRect& done : open)
            m_rects.push_back(done);
        std::swap(open, next);
    }
    for (PixelRect& rect : m_rects) {
        // From cells to pixels. The last row and column of cells may reach beyond the output, so
        // the size is cut there.
        rect.corner *= kCellPixels;
        rect.size = glm::min(rect.size * kCellPixels, m_outputSize - rect.corner);
    }
}

/// Joins the pair that the fewest new pixels would cover, until few enough are left.
void FrameChanges::joinClosestRects() {
    while (m_rects.size() > kMostRects) {
        std::pair<std::size_t, std::size_t> closest{0, 1};
        int fewest = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < m_rects.size(); ++i) {
            for (std::size_t j = i + 1; j < m_rects.size(); ++j) {
                // Two 10 by 10 squares side by side add 0, and with a gap of 10 between them 300 -
                // 200 = 100. Where two overlap, it can be below zero.
                const int added = areaOf(unionOf(m_rects[i], m_rects[j])) - areaOf(m_rects[i]) - areaOf(m_rects[j]);
                if (added < fewest) {
                    fewest = added;
                    closest = {i, j};
                }
            }
        }
        m_rects[closest.first] = unionOf(m_rects[closest.first], m_rects[closest.second]);
        m_rects.erase(m_rects.begin() + std::ptrdiff_t(closest.second));
    }
}

} // namespace Engine
