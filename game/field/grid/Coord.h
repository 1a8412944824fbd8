#pragma once

#include "engine/core/Math.h"
#include "game/foundation/Glimmerstep.h"

#include <array>

namespace Glimmerstep {

/// The most cells that a board has along either side.
inline constexpr int kMaxGridSide = 9;
/// The side of a cell in world units.
inline constexpr float kCellSide = 0.8f;

/// A cell's place on the grid, or a step between two cells: `r` grows to the right and `c` upwards.
struct Coord {
    int r = 0;
    int c = 0;

    constexpr Coord operator+(Coord step) const { return {r + step.r, c + step.c}; }
    constexpr Coord operator-() const { return {-r, -c}; }
    bool operator==(const Coord&) const = default;
};

namespace Step {
inline constexpr Coord Up{0, 1}, Down{0, -1}, Right{1, 0}, Left{-1, 0};
/// In the order in which every search tries the neighbours of a cell.
inline constexpr std::array All{Up, Down, Right, Left};
} // namespace Step

/// Quarter turns clockwise.
enum class eBlockRotate { Rot0, Rot90, Rot180, Rot270 };

constexpr Coord rotated(Coord step, eBlockRotate rotation) {
    for (int turn = 0; turn < int(rotation); ++turn)
        step = {step.c, -step.r};
    return step;
}

/// The angle of an object that is turned by `rotation`.
constexpr float degreesOf(eBlockRotate rotation) {
    return -90.0f * float(rotation);
}

} // namespace Glimmerstep
