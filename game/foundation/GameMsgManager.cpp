/*
 * Starts the message queue with the batch size from the settings.
 */
#include "game/foundation/GameMsgManager.h"

#include "game/foundation/GameSettings.h"

namespace Glimmerstep {

void GameMsgManager::initialize() {
    initialize(GameSettings::instance().msg.oneTimeProcessCount);
}

} // namespace Glimmerstep
