#pragma once

#include "engine/scene/Templates.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The pooled objects of the board: "Block/...", "BlockAction/..." and "Effect/...", by the names that the block
/// tables give them.
void registerFieldTemplates(Templates& templates);

} // namespace Glimmerstep
