#pragma once

#include "framework/pools/BasePool.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The base of everything in the game's pools. `Dispose` returns it there.
class GameBasePool : public BasePool {
protected:
    void pushPool() override;
};

} // namespace Glimmerstep
