/*
 * Gives emitters and listeners the same GameSignals, held by the runtime.
 */
#include "game/foundation/messages/GameSignals.h"

#include "engine/core/Runtime.h"

namespace Glimmerstep {

GameSignals& gameSignals() {
    return Runtime::singleton<GameSignals>();
}

} // namespace Glimmerstep
