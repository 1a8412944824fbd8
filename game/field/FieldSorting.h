#pragma once

#include "engine/scene/Sorting.h"
#include "game/foundation/Glimmerstep.h"

/// The drawing order of the board. Block layers lie between `Cells` and `Dimmer`, by their rows' `showPriority`.
namespace Glimmerstep::FieldSorting {

inline constexpr Sorting Frame{SortingLayer::Default, -2};
inline constexpr Sorting Cells{SortingLayer::Default, -1};
/// For a sheet over the whole board: a layer whose show priority is raised by this order stands above it.
inline constexpr Sorting Dimmer{SortingLayer::Default, 20};
inline constexpr Sorting Effects{SortingLayer::Effect, 0};

} // namespace Glimmerstep::FieldSorting
