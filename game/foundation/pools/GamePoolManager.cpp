/*
 * Turns each pool entry of the game settings into one pool, passing on its initial count and its
 * cap.
 */
#include "game/foundation/pools/GamePoolManager.h"

#include "game/foundation/settings/GameSettings.h"

namespace Glimmerstep {

void GamePoolManager::initialize() {
    for (const GameSettings::Pool::Data& pool : GameSettings::instance().pool.datas)
        createPool(pool.resPath, pool.initCount, pool.maxCount);
}

} // namespace Glimmerstep
