#pragma once

#include "framework/pools/ObjectPoolManager.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The pools of blocks, actions, effects and flying icons.
class GamePoolManager : public ObjectPoolManager<GamePoolManager> {
public:
    /// Creates the pools that the settings list.
    void initialize() override;
};

} // namespace Glimmerstep
