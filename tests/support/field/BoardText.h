#pragma once

#include "game/field/stage/StageSerializeData.h"

#include <string>
#include <vector>

namespace Glimmerstep {

class FieldManager;

/// A board drawn as text: the top row first, cells separated by spaces, a cell's layers joined by '+' from the bottom
/// up.
///
///     R O Y G B P   plain blocks        R- R| R*   line blocks and a bomb      R3   a count-down block with 3 turns
///     @   colour bomb    J   jelly      S   slime    gen   its generator       chg  changer     rec, exit
///     i c x s h   ice, cage, crate, speaker and honey, each followed by its hit points
///     > v < ^   straight rails          k1, k1f   a corner rail turned once, and mirrored
///     w7:2   the warp of pair 7, turned twice       .   an empty cell          #    a hole
using BoardText = std::vector<std::string>;

/// A stage of that board, on which nothing drops.
StageSerializeData stageOf(const BoardText& board);
/// With single spaces between the cells.
BoardText textOf(const FieldManager& field);
BoardText withSingleSpaces(const BoardText& board);
int blockIdOf(const std::string& layer);

} // namespace Glimmerstep
