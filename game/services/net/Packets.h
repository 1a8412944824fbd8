#pragma once

#include "framework/net/Packet.h"
#include "game/foundation/Glimmerstep.h"

// What the game and the friend-ranking server say to each other. Fields travel under these names and in this order.

namespace Glimmerstep {

enum class eProtocol { FriendList = 1, StageRanking = 2, StageClear = 3, StageLastEnterFriend = 4 };

enum class eProtocolError {
    ERROR_MISS_PARAMETER = 1,
    ERROR_NOT_READY_SERVER = 2,
    ERROR_FIND_DB = 3,
    ERROR_INSERT_DB = 4,
    ERROR_UPDATE_DB = 5,
    ERROR_CONNECT_DB = 6,
    ERROR_INVALID_PACKET = 7,
    ERROR_FIND_DB_ONE = 8,
    ERROR_FIND_AND_MODIFY_DB = 9,
    ERROR_CREATE_DEVICE = 10,
    ERROR_CREATE_ACCOUNT = 11,
    ERROR_INC_ACCOUNT_ID = 12,
    ERROR_INVALID_PLATFORM = 13,
    ERROR_INVALID_STAGE = 14,
    ERROR_CREATE_UUID = 15,
    ERROR_DUPLICATED_LOGIN = 16,
};

/// Its number when it has no name.
std::string nameOf(eProtocolError error);

struct C2SReal : C2S {
    explicit C2SReal(eProtocol protocol) { pid = static_cast<int>(protocol); }

    /// From the server's last reply; the transport fills it in.
    std::string uuid;
    /// The player's id on the friends platform.
    std::string socialId;
    JSON_FIELDS_AFTER(C2S, uuid, socialId)
};

struct S2CReal : S2C {
    std::string uuid;
    std::string timeofday;
    JSON_FIELDS_AFTER(S2C, uuid, timeofday)
};

struct S2CRankingData {
    std::string socialId;
    int score = 0;
    JSON_FIELDS(socialId, score)
};

/// The latest stage that a friend has reached.
struct S2CStageLastEnterFriendData {
    int stageId = 0;
    std::string socialId;
    JSON_FIELDS(stageId, socialId)
};

struct S2CFriendList : S2CReal {};

struct S2CStageRanking : S2CReal {
    int stageId = 0;
    std::vector<S2CRankingData> rankings;
    JSON_FIELDS_AFTER(S2CReal, stageId, rankings)
};

struct S2CStageClear : S2CStageRanking {};

struct S2CStageLastEnterFriend : S2CReal {
    std::vector<S2CStageLastEnterFriendData> friends;
    JSON_FIELDS_AFTER(S2CReal, friends)
};

struct C2SFriendList : C2SReal {
    using Reply = S2CFriendList;
    C2SFriendList() : C2SReal(eProtocol::FriendList) {}

    int platform = 0;
    std::string socialName;
    std::vector<std::string> friendIds;
    JSON_FIELDS_AFTER(C2SReal, platform, socialName, friendIds)
};

struct C2SStageRanking : C2SReal {
    using Reply = S2CStageRanking;
    C2SStageRanking() : C2SReal(eProtocol::StageRanking) {}

    int stageId = 0;
    /// The player's best score as this device knows it.
    int lastScore = 0;
    JSON_FIELDS_AFTER(C2SReal, stageId, lastScore)
};

struct C2SStageClear : C2SReal {
    using Reply = S2CStageClear;
    C2SStageClear() : C2SReal(eProtocol::StageClear) {}

    int stageId = 0;
    int score = 0;
    JSON_FIELDS_AFTER(C2SReal, stageId, score)
};

struct C2SStageLastEnterFriend : C2SReal {
    using Reply = S2CStageLastEnterFriend;
    C2SStageLastEnterFriend() : C2SReal(eProtocol::StageLastEnterFriend) {}

    /// Those of one page of the world map.
    std::vector<int> stageIds;
    JSON_FIELDS_AFTER(C2SReal, stageIds)
};

} // namespace Glimmerstep
