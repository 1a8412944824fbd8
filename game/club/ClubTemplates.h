#pragma once

#include "engine/scene/Templates.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The rooms, dancers and decorations, with the dancers' widgets, window and effects.
void registerClubTemplates(Templates& templates);

} // namespace Glimmerstep
