/*
 * Translates the server's error numbers into the text that GameServerManager shows to the player.
 */
#include "game/services/net/Packets.h"

namespace Glimmerstep {

std::string nameOf(eProtocolError error) {
    using enum eProtocolError;
    // GameServerManager casts the raw number of a reply to the enum, so values without an
    // enumerator do get here. They match no case and fall through to the number itself: 17 gives
    // "17". A new enumerator needs its own case to show a name.
    switch (error) {
    case ERROR_MISS_PARAMETER: return "ERROR_MISS_PARAMETER";
    case ERROR_NOT_READY_SERVER: return "ERROR_NOT_READY_SERVER";
    case ERROR_FIND_DB: return "ERROR_FIND_DB";
    case ERROR_INSERT_DB: return "ERROR_INSERT_DB";
    case ERROR_UPDATE_DB: return "ERROR_UPDATE_DB";
    case ERROR_CONNECT_DB: return "ERROR_CONNECT_DB";
    case ERROR_INVALID_PACKET: return "ERROR_INVALID_PACKET";
    case ERROR_FIND_DB_ONE: return "ERROR_FIND_DB_ONE";
    case ERROR_FIND_AND_MODIFY_DB: return "ERROR_FIND_AND_MODIFY_DB";
    case ERROR_CREATE_DEVICE: return "ERROR_CREATE_DEVICE";
    case ERROR_CREATE_ACCOUNT: return "ERROR_CREATE_ACCOUNT";
    case ERROR_INC_ACCOUNT_ID: return "ERROR_INC_ACCOUNT_ID";
    case ERROR_INVALID_PLATFORM: return "ERROR_INVALID_PLATFORM";
    case ERROR_INVALID_STAGE: return "ERROR_INVALID_STAGE";
    case ERROR_CREATE_UUID: return "ERROR_CREATE_UUID";
    case ERROR_DUPLICATED_LOGIN: return "ERROR_DUPLICATED_LOGIN";
    }
    return std::to_string(static_cast<int>(error));
}

} // namespace Glimmerstep
