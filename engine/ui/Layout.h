#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// Arranges its object's active children, in their order and at their own sizes, in every frame.
class Layout : public Component {
public:
    enum class Flow { Row, Column, Grid };

    struct Settings {
        /// Rows run to the right, columns downwards, and a grid fills row by row with cells as large as its largest
        /// child.
        Flow flow = Flow::Column;
        float spacing = 0;
        Insets padding;
        /// Where the children sit when there is room to spare.
        Vec2 alignment = Anchor::Centre;
        int gridColumns = 1;
        /// Sizes the object to its children: the width of a row, the height of a column or a grid.
        bool fitsContent = false;
    };

    explicit Layout(Settings settings) : m_settings(settings) {}

    /// Arranges now, for code that needs the positions before the end of the frame.
    void arrange();
    void onLayout() override { arrange(); }

private:
    Settings m_settings;
};

} // namespace Engine
