#pragma once

#include "framework/messages/FrameMsgManager.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The game's one message queue.
class GameMsgManager : public FrameMsgManager<GameMsgManager> {
public:
    using FrameMsgManager::initialize;
    /// Takes the size of a frame's batch from the settings.
    void initialize();
};

/// Makes a message and posts it to the game's queue.
template <class Message, class... Arguments>
void postMsg(Arguments&&... arguments) {
    GameMsgManager::Instance().post<Message>(std::forward<Arguments>(arguments)...);
}

} // namespace Glimmerstep
