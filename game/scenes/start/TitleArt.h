#pragma once

#include "engine/scene/Object.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The dance floor and the logo, which the logo and login scenes share so that one runs into the other.
void addTitleArt(Object& parent);

} // namespace Glimmerstep
