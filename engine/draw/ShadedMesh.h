#pragma once

#include "engine/draw/Drawable.h"

#include <vector>

namespace Engine {

/// A plain colour over a grid of corners, each of which has a strength of its own that shades the cells around it:
/// soft lights and glows with no image. A rasteriser in software fills such a shape many times faster than a picture.
class ShadedMesh : public Drawable {
public:
    struct Corner {
        /// In points, in the object's own space.
        Vec2 position{0};
        /// What the colour's alpha is multiplied by, from 0 to 1.
        float strength = 1;
    };

    /// `corners` go row by row, `columns` to a row. Every cell must be convex; cells with no strength are left out.
    void setGrid(std::vector<Corner> corners, int columns);

    void draw(DrawList& list, const ObjectView& view) const override;

private:
    std::vector<Corner> m_corners;
    int m_columns = 0;
};

} // namespace Engine
