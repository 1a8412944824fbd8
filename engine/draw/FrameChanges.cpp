#include "engine/draw/FrameChanges.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Engine {
namespace {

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
    return fold(digest, std::uint64_t{color.r} | color.g << 8 | color.b << 16 | std::uint64_t{color.a} << 24 |
                            std::uint64_t(corner.blend) << 32);
}

/// The whole pixels that the triangle may touch, as an inclusive range, when it is drawn with its corners in pixels.
/// One pixel more on each side allows for rounding.
struct PixelSpan {
    glm::ivec2 first;
    glm::ivec2 last;
};

PixelSpan spanOf(std::span<const Vec2, 3> corners) {
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), corners[2]);
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), corners[2]);
    // Clamped as floats first: a corner may lie far outside, and the window is never that large.
    constexpr float kFar = 1 << 24;
    return {glm::ivec2(glm::floor(glm::clamp(low, -kFar, kFar))) - 1,
            glm::ivec2(glm::ceil(glm::clamp(high, -kFar, kFar))) + 1};
}

int areaOf(const PixelRect& rect) {
    return rect.size.x * rect.size.y;
}

PixelRect unionOf(const PixelRect& a, const PixelRect& b) {
    const glm::ivec2 corner = glm::min(a.corner, b.corner);
    return {corner, glm::max(a.corner + a.size, b.corner + b.size) - corner};
}

} // namespace

bool FrameChanges::mayTouch(std::span<const Vec2, 3> corners, const PixelRect& area) {
    const PixelSpan span = spanOf(corners);
    return glm::all(glm::lessThan(span.first, area.corner + area.size)) &&
           glm::all(glm::greaterThanEqual(span.last, area.corner));
}

std::span<const PixelRect> FrameChanges::compare(const DrawList& list, const Transform& toPixels, glm::ivec2 outputSize,
                                                 std::span<const std::uint64_t> contentOf) {
    std::uint64_t placement =
        fold(fold(fold(fold(0, Vec2(outputSize)), toPixels.xAxis), toPixels.yAxis), toPixels.origin);
    const bool isPlacedAsBefore = std::exchange(m_placement, placement) == placement;
    m_outputSize = glm::max(outputSize, 0);
    m_gridSize = (m_outputSize + kCellPixels - 1) / kCellPixels;
    m_newCells.assign(std::size_t(m_gridSize.x) * m_gridSize.y, kEmptyCell);

    const std::span batches = list.batches();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const DrawList::Batch& batch = batches[b];
        const std::uint64_t content = b < contentOf.size() ? contentOf[b] : 0;
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            std::uint64_t digest = content;
            std::array<Vec2, 3> corners;
            for (int k = 0; k < 3; ++k) {
                const DrawList::PackedVertex& corner = batch.vertices[batch.indices[i + k]];
                digest = fold(digest, digestOf(corner));
                corners[k] = toPixels(corner.position);
            }
            const PixelSpan span = spanOf(corners);
            const glm::ivec2 first = glm::max(span.first, 0) / kCellPixels;
            const glm::ivec2 last = glm::min(span.last, m_outputSize - 1) / kCellPixels;
            for (int y = first.y; y <= last.y; ++y) {
                std::uint64_t* row = m_newCells.data() + std::size_t(y) * m_gridSize.x;
                for (int x = first.x; x <= last.x; ++x)
                    row[x] = fold(row[x], digest);
            }
        }
    }

    m_rects.clear();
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

/// Runs of changed cells in a row, each joined to the rectangle above it where that spans the same columns.
void FrameChanges::joinChangedCells() {
    const auto isChanged = [&](int x, int y) {
        const std::size_t cell = std::size_t(y) * m_gridSize.x + x;
        return m_cells[cell] != m_newCells[cell];
    };
    // In cells until the end.
    std::vector<PixelRect> open;
    std::vector<PixelRect> next;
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
