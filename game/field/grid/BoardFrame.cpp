/*
 * Draws the border and the column masks from the field's current shape. Each layout takes a
 * snapshot of the size and of the cells that are no holes, and only a changed snapshot throws the
 * pieces away and builds them anew.
 */
#include "game/field/grid/BoardFrame.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "game/field/FieldSorting.h"
#include "game/field/grid/FieldManager.h"

#include <algorithm>

namespace Glimmerstep {

void BoardFrame::onLayout() {
    // The stored outline starts with size 0 by 0, so the first layout of a real board always
    // builds.
    if (const Outline outline = currentOutline(); outline != m_outline) {
        m_outline = outline;
        rebuild();
    }
}

BoardFrame::Outline BoardFrame::currentOutline() const {
    // The size is part of the comparison because the bits alone are ambiguous: full boards of 3 by
    // 4 and 4 by 3 both set the first twelve.
    Outline outline{{m_field.rowCount(), m_field.colCount()}, {}};
    const std::span<Block* const> cells = m_field.blocks();
    for (std::size_t index = 0; index < std::min(cells.size(), outline.cells.size()); ++index)
        outline.cells[index] = !cells[index]->isBgEmpty();
    return outline;
}

bool BoardFrame::isOnBoard(Coord coord) const {
    const Block* cell = m_field.getBlock(coord);
    return cell && !cell->isBgEmpty();
}

Vec2 BoardFrame::centreOf(Coord coord) const {
    return m_field.getBlockStartPos() + Vec2(coord.r, coord.c) * kCellSide;
}

void BoardFrame::rebuild() {
    for (const auto& piece : object().children())
        piece->setActive(false).destroy();

    // The border is drawn in the cells outside the board, so both loops run one cell past the grid
    // on each side. There searchTopBlock finds nothing and no mask is added.
    for (int r = -1; r <= m_field.rowCount(); ++r) {
        if (const Block* top = m_field.searchTopBlock(r))
            addMask(top->coord());
        for (int c = -1; c <= m_field.colCount(); ++c)
            if (!isOnBoard({r, c}))
                for (int quarter = 0; quarter < 4; ++quarter)
                    addTile({r, c}, eBlockRotate(quarter));
    }
}

// The tiles are drawn for the bottom right quarter of a cell outside the board, and turned for the other three.
void BoardFrame::addTile(Coord outside, eBlockRotate quarter) {
    // For Rot90, below becomes Left, beside becomes Down and corner the bottom left.
    const Coord below = rotated(Step::Down, quarter);
    const Coord beside = rotated(Step::Right, quarter);
    const Coord corner = below + beside;
    const bool touchesBelow = isOnBoard(outside + below);
    const bool touchesBeside = isOnBoard(outside + beside);
    if (!touchesBelow && !touchesBeside && !isOnBoard(outside + corner))
        return;

    // One touching side makes a straight edge, both make an inner corner, and the diagonal cell
    // alone an outer corner.
    const char* sprite = touchesBelow != touchesBeside ? "frame_edge" : touchesBelow ? "frame_inner" : "frame_outer";
    // The edge is drawn for the side below; a quarter turn anticlockwise brings it to the side
    // beside.
    const float turnToSide = touchesBeside && !touchesBelow ? 90.0f : 0.0f;
    object()
        .addChild("Tile")
        .setLocalPosition(centreOf(outside) + Vec2(corner.r, corner.c) * kCellSide / 4.0f)
        .setRotation(degreesOf(quarter) + turnToSide)
        .setSorting(FieldSorting::Frame)
        .add<SpriteRenderer>(sprite);
}

// The cell above the top one may lie outside the grid, which centreOf allows because it only
// calculates.
void BoardFrame::addMask(Coord topCell) {
    object().addChild("Mask").place(centreOf(topCell + Step::Up), Vec2(kCellSide)).add<SpriteMask>();
}

} // namespace Glimmerstep
