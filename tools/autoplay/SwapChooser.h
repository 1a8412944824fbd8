#pragma once

#include "game/field/grid/BlockSwapData.h"

#include <functional>
#include <optional>

namespace Glimmerstep {
class GameFieldManager;
}

namespace Glimmerstep::Autoplay {

/// Whether blocks of that type are still wanted by a mission.
using IsWanted = std::function<bool(int blockType)>;

/// The legal swap that best serves the goal, judged by what it clears at once. It knows what a player sees and
/// nothing of what will drop in. Nothing when the board has no move.
std::optional<BlockSwapData> chooseSwap(const GameFieldManager& field, const IsWanted& isWanted);

} // namespace Glimmerstep::Autoplay
