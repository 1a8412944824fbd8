#pragma once

#include "engine/scene/Templates.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The message, acquire, shortage, pause and tips windows.
void registerMessageTemplates(Templates& templates);

} // namespace Glimmerstep
