/*
 * Turns the game's ranking questions into packets and writes the answers into the user's social
 * cache. Each request fills its packet and hands it to send, which adds the signed-in player's id
 * and passes it to GameServerManager. The reply lambda then updates the cache and the freshness
 * flags before it tells the caller. Those flags let a repeated ranking or map request end without
 * a packet, whereas a stage clear is sent each time. The lambdas run later, so they capture ids
 * and callbacks by value.
 */
#include "game/services/net/NetworkHelper.h"

#include "framework/core/Callback.h"
#include "framework/core/SystemHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/foundation/settings/DebugSettings.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/services/net/GameServerManager.h"
#include "game/services/social/GameSocialManager.h"

namespace Glimmerstep::NetworkHelper {

namespace {

constexpr auto kFriendsPlatform = SocialPlatform::ePlatform::FaceBook;

GameServerManager& server() {
    return GameServerManager::Instance();
}

UserGameSocialData& cache() {
    return User::Instance().userGameSocialData();
}

int bestScore(int stageId) {
    return User::Instance().userStageData().GetScore(stageId);
}

/// Empty when nobody is signed in.
std::string playerId() {
    const SocialUserPtr player = GameSocialManager::Instance().getUser(kFriendsPlatform);
    return player ? player->id() : "";
}

/// Sends the packet in the player's name, and returns whether a reply is to come. `onReply` gets a reply that is a
/// success, and null for any other.
template <class Request, class OnReply>
bool send(Request packet, const Callback& onNoPlayer, OnReply onReply) {
    packet.socialId = playerId();
    if (packet.socialId.empty())
        callIfSet(onNoPlayer, false);
    return server().request(GameServerManager::eType::Real, packet, [onReply](const S2C* reply) {
        // The packet type names its own Reply, so the handler gets the matching struct. A reply
        // that reports success but is of another type also arrives as null.
        onReply(reply && reply->isSuccess() ? dynamic_cast<const typename Request::Reply*>(reply) : nullptr);
    });
}

void addToCache(const SocialUser& user) {
    cache().addUser({.socialId = user.id(), .name = user.name(), .photo = user.profilePhotoSprite()});
}

void cachePhoto(const SocialUser* user, int, int, float) {
    // A report without a user is skipped; the progress numbers are not used.
    if (user)
        cache().setPhoto(user->id(), user->profilePhotoSprite());
}

void sendFriends(SocialPlatform& friends, const Callback& callback) {
    C2SFriendList packet;
    packet.platform = static_cast<int>(kFriendsPlatform);
    friends.forEachFriend([&](const SocialUser& user) {
        addToCache(user);
        packet.friendIds.push_back(user.id());
    });
    // The friends went into the cache above with the picture they had at that moment; cachePhoto
    // stores the downloaded one under the same id.
    friends.downloadFriendProfilePhotos(server().object(), friends.friendCount(), cachePhoto);
    addBotFriendIds(packet.friendIds);

    // The player is ranked among the friends, and so needs a record too.
    if (const SocialUserPtr& player = friends.user()) {
        packet.socialName = player->name();
        addToCache(*player);
        friends.downloadProfilePhoto(player, server().object(), cachePhoto);
    }
    send(packet, callback, [callback](const S2CFriendList* reply) {
        // From here on requestFriends returns early. After a failure the flag stays false, so a
        // later call tries again.
        if (reply)
            server().setIsRequestFriends(true);
        callIfSet(callback, reply != nullptr);
    });
}

void cacheRankings(int stageId, const std::vector<S2CRankingData>& rankings) {
    Console::trace("ReciveRankingsCount : {0} ", rankings.size());
    for (const S2CRankingData& ranking : rankings) {
        Console::trace("{0} {1}", ranking.socialId, ranking.score);
        // Only the player's own entry can be outdated. If the server has 900 and this device 1200,
        // 1200 is cached and sent back with requestStageClear; if the server has 1500, that is
        // kept. The correction cannot loop, because the reply to a stage clear is cached directly
        // and does not come back here.
        const bool isOutdated = ranking.socialId == playerId() && ranking.score < bestScore(stageId);
        cache().setStageScore(ranking.socialId, stageId, isOutdated ? bestScore(stageId) : ranking.score);
        if (isOutdated)
            requestStageClear(stageId, bestScore(stageId), {});
    }
}

} // namespace

void requestFriends(Callback callback) {
    if (server().isRequestFriends())
        return;
    GameSocialFaceBook* friends = GameSocialManager::Instance().faceBook();
    if (!friends)
        return callIfSet(callback, false);

    // The lambda keeps the raw friends pointer, so that object must still exist when the list
    // arrives.
    friends->getFriends(GameSettings::instance().social.limitFacebookFriendCount, [friends, callback](bool success) {
        if (success)
            return sendFriends(*friends, callback);
        // Offline, the failure is reported to the caller alone, with no error window.
        if (SystemHelper::isInternetReachable())
            GameServerManager::showError("Failed Load Friends");
        callIfSet(callback, false);
    });
}

void addBotFriendIds(std::vector<std::string>& ids) {
    constexpr int kBotCount = 30;
    constexpr int kHighestBotNumber = 100;

    const DebugSettings& debug = DebugSettings::instance();
    if (!debug.isDebug || !debug.realServer.isAddBotFriendIds ||
        GameSettings::instance().realServer.type != GameSettings::RealServer::eType::Development)
        return;

    // Each bot gets 100 points on stage 1 and 200 on stage 2. The numbers are drawn independently,
    // so one id can occur twice in the list.
    for (int bot = 0; bot < kBotCount; ++bot) {
        const std::string id = fmt::format("facebook_{0}", randomSource().range(1, kHighestBotNumber + 1));
        cache().addUser({.socialId = id, .name = id, .stageScores = {{1, 100}, {2, 200}}});
        cache().setPhoto(id, nullptr);
        ids.push_back(id);
    }
}

void requestStageRanking(int stageId, Callback callback) {
    // Fresh means that the cache already holds the ranking or that a request for it is under way,
    // so true does not promise that the reply has come.
    if (server().isStagesRankingUpdated(stageId))
        return callIfSet(callback, true);

    C2SStageRanking packet;
    packet.stageId = stageId;
    packet.lastScore = bestScore(stageId);
    const bool isSent = send(packet, callback, [stageId, callback](const S2CStageRanking* reply) {
        Console::trace("[Packet] ReciveStageRanking {0}", reply != nullptr);
        if (reply) {
            cacheRankings(stageId, reply->rankings);
        } else {
            // Takes back the mark set after sending, so that the next call asks again. The
            // player's own best score is cached all the same, so the ranking is not without it.
            server().setActiveStagesRankingUpdated(stageId, false);
            cache().setStageScore(playerId(), stageId, bestScore(stageId));
        }
        callIfSet(callback, reply != nullptr);
    });
    // Marked while the reply is still pending, which keeps a second call from sending the same
    // request. When nothing was sent the stage stays stale.
    server().setActiveStagesRankingUpdated(stageId, isSent);
}

void requestStageClear(int stageId, int score, Callback callback) {
    C2SStageClear packet;
    packet.stageId = stageId;
    packet.score = score;
    send(packet, callback, [stageId, callback](const S2CStageClear* reply) {
        if (!reply)
            return callIfSet(callback, false);
        // The scores below are stored under the requested stage, so the reply has to be about that
        // one.
        Console::assertThat(reply->stageId == stageId);
        for (const S2CRankingData& ranking : reply->rankings)
            cache().setStageScore(ranking.socialId, stageId, ranking.score);
        callIfSet(callback, true);
    });
}

void requestStageLastEnterFriend(int mapId, FriendsCallback callback) {
    // Such an id ends the call without any callback, unlike an unknown or fresh map, which answers
    // false.
    if (mapId <= 0)
        return;
    // Gives the friends callback the shape of a plain one, so that send can use it when no player
    // is signed in. Its argument is ignored: the answer is false with an empty list.
    const auto fail = [callback](bool) { callIfSet(callback, false, std::vector<S2CStageLastEnterFriendData>()); };
    const WorldMapRow* map = tableRow<WorldMapRow>(mapId);
    if (!map || server().isMapUpdated(mapId))
        return fail(false);

    C2SStageLastEnterFriend packet;
    packet.stageIds = map->stageIds;
    Console::trace("[Packet] RequestStageLastEnterFriend MapId : {0}", mapId);
    const bool isSent = send(packet, fail, [mapId, callback, fail](const S2CStageLastEnterFriend* reply) {
        Console::trace("[Packet] ReciveStageLastEnterFriend {0}", reply != nullptr);
        // Cleared before the outcome is looked at, so that a failed reply also ends the updating
        // state.
        server().setIsMapUpdating(false);
        if (!reply) {
            server().setActiveMapUpdated(mapId, false);
            return fail(false);
        }
        for (const S2CStageLastEnterFriendData& entry : reply->friends)
            cache().setLatestStage(entry.socialId, entry.stageId);
        callIfSet(callback, true, reply->friends);
    });
    // Both marks count on the reply coming after send has returned; a reply handled inside send
    // would leave the map marked as updating. If nothing was sent, neither changes and the page
    // can be asked for again.
    if (isSent) {
        server().setActiveMapUpdated(mapId, true);
        server().setIsMapUpdating(true);
    }
}

} // namespace Glimmerstep::NetworkHelper
