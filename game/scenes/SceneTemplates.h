#pragma once

#include "engine/scene/Templates.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The curtain, the scenes of the start-up road and the two loading scenes.
void registerSceneTemplates(Templates& templates);

} // namespace Glimmerstep
