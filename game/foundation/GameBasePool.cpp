/*
 * Hands the pool itself, by reference, to the shared pool manager.
 */
#include "game/foundation/GameBasePool.h"

#include "game/foundation/GamePoolManager.h"

namespace Glimmerstep {

void GameBasePool::pushPool() {
    GamePoolManager::Instance().push(*this);
}

} // namespace Glimmerstep
