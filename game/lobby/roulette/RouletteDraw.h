#pragma once

#include <optional>

/// The roulette's odds, from its two tables.
namespace Glimmerstep::RouletteDraw {

struct Prize {
    int rewardItemId;
    int itemCount;
};

/// The id of a sector, drawn by weight; 0 when none has any.
int getRouletteResultId();

/// What a sector pays. A surprise sector pays what another one does, with a bonus. Nothing, and an error, when no
/// sector with a prize of its own can be drawn.
std::optional<Prize> prizeOf(int selectId);

} // namespace Glimmerstep::RouletteDraw
