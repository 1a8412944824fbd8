#pragma once

#include "engine/scene/Object.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The dance floor and the logo, which the logo and login scenes share so that one runs into the other.
void addTitleArt(Object& parent);
/// Kept apart because they lie on the large interface atlas, which the first frame should not wait for.
void addTitleSparkles(Object& parent);

} // namespace Glimmerstep
