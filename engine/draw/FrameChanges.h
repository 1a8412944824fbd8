#pragma once

#include "engine/draw/DrawList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Which parts of the window a frame would draw differently from the frame before it.
///
/// The window is cut into square cells. Each cell keeps a digest of the triangles that may touch it, in the order in
/// which they are drawn, with their corners, colours, blending and their texture's content. A cell whose digest is
/// the same would show the same pixels, so it need not be drawn again.
class FrameChanges {
public:
    static constexpr int kCellPixels = 32;
    /// Beyond this many rectangles, the closest are joined.
    static constexpr std::size_t kMostRects = 8;

    /// Compares the list, as `toPixels` places it in a window of `outputSize` pixels, with the last one compared, and
    /// keeps it as the last. `contentOf` holds, for each batch, a number that changes whenever what its texture shows
    /// does. Returns the areas, in pixels from the top left, that cover every changed cell: the whole window when
    /// anything but the triangles has changed, and none when the frame is the same.
    std::span<const PixelRect> compare(const DrawList& list, const Transform& toPixels, glm::ivec2 outputSize,
                                       std::span<const std::uint64_t> contentOf);
    /// The next frame is then drawn whole.
    void forget() { m_cells.clear(); }

    /// Whether the triangle's corners, in pixels, may touch `area`.
    static bool mayTouch(std::span<const Vec2, 3> corners, const PixelRect& area);

private:
    void joinChangedCells();
    void joinClosestRects();

    std::uint64_t m_placement = 0;
    glm::ivec2 m_gridSize{0};
    glm::ivec2 m_outputSize{0};
    std::vector<std::uint64_t> m_cells;
    std::vector<std::uint64_t> m_newCells;
    std::vector<PixelRect> m_rects;
};

} // namespace Engine
