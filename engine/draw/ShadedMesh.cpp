/*
 * Turns a grid of corners into quads of plain colour whose alpha varies from corner to corner. The
 * tint gives the colour, a corner's strength scales its alpha, and the cells go to the draw list
 * row by row.
 */
#include "engine/draw/ShadedMesh.h"

#include "engine/draw/DrawList.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace Engine {

void ShadedMesh::setGrid(std::vector<Corner> corners, int columns) {
    // An empty list passes, and nothing is then drawn. Testing the columns first also keeps the
    // remainder from dividing by zero.
    if (columns < 2 || corners.size() % std::size_t(columns) != 0)
        throw std::logic_error("A grid needs whole rows of two corners or more");
    m_corners = std::move(corners);
    m_columns = columns;
}

void ShadedMesh::draw(DrawList& list, const ObjectView& view) const {
    const Color color = tint(view);
    if (color.a <= 0)
        return;
    // Each corner is shared by up to four cells, so it is placed once.
    std::vector<Vertex> vertices;
    vertices.reserve(m_corners.size());
    for (const Corner& corner : m_corners)
        vertices.push_back({.position = view.toScreen(corner.position * view.unitsPerPoint),
                            .color = color.withAlpha(color.a * corner.strength)});
    const std::size_t columns = std::size_t(m_columns);
    // The last row only closes the cells above it: six corners in three columns give the cells {0,
    // 1, 4, 3} and {1, 2, 5, 4}, each listed around its edge.
    for (std::size_t row = 0; row + columns < m_corners.size(); row += columns) {
        for (std::size_t at = row; at + 1 < row + columns; ++at) {
            const std::array cell{at, at + 1, at + 1 + columns, at + columns};
            if (std::ranges::all_of(cell, [&](std::size_t corner) { return m_corners[corner].strength <= 0; }))
                continue;
            list.addPlain(Quad{vertices[cell[0]], vertices[cell[1]], vertices[cell[2]], vertices[cell[3]]}, blend(),
                          view.clip);
        }
    }
}

} // namespace Engine
