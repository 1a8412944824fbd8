#pragma once

#include "engine/ui/ScrollRect.h"
#include "game/ui/kit/Box.h"

namespace Glimmerstep::Kit {

inline constexpr float kSpacing = 10;

// Groups that centre their active children, each at its own size.

Object& addRow(Object& parent, std::string name, const Box& box, float spacing = kSpacing);
Object& addColumn(Object& parent, std::string name, const Box& box, float spacing = kSpacing);
Object& addGrid(Object& parent, std::string name, const Box& box, int columns, float spacing = kSpacing);

// Clipped views with no picture of their own; they look best in a `Panel::Well`. Items go into `content()`, which
// arranges them and grows with them.

ScrollRect& addVerticalList(Object& parent, std::string name, const Box& box, float spacing = kSpacing,
                            int columns = 1);
ScrollRect& addHorizontalList(Object& parent, std::string name, const Box& box, float spacing = kSpacing);

/// Pages side by side that snap into view, with a row of dots 22 points below the box.
ScrollRect& addPagedList(Object& parent, std::string name, const Box& box);
/// An empty last page, as large as the view.
Object& addPage(ScrollRect& pages, std::string name);

} // namespace Glimmerstep::Kit
