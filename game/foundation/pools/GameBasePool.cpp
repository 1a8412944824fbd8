/*
 * Sends a pooled object back through the one shared GamePoolManager.
 */
#include "game/foundation/pools/GameBasePool.h"

#include "game/foundation/pools/GamePoolManager.h"

namespace Glimmerstep {

void GameBasePool::pushPool() {
    GamePoolManager::Instance().push(*this);
}

} // namespace Glimmerstep
