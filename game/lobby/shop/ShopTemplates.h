#pragma once

#include "engine/scene/Templates.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The lobby shop, the gold, heart and item windows, the roulette and the more-games window.
void registerShopTemplates(Templates& templates);

} // namespace Glimmerstep
