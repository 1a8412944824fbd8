/*
 * Starts the game's queue with the batch size read from the settings.
 */
#include "game/foundation/messages/GameMsgManager.h"

#include "game/foundation/settings/GameSettings.h"

namespace Glimmerstep {

void GameMsgManager::initialize() {
    initialize(GameSettings::instance().msg.oneTimeProcessCount);
}

} // namespace Glimmerstep
