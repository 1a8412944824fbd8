#pragma once

#include "framework/core/TimeManager.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The game's frame clock.
class GameTimeManager : public TimeManager<GameTimeManager> {};

} // namespace Glimmerstep
