/*
 * Feeds fixed sample packets through GameServerManager, with sendSample as the shared path for all
 * four handlers; onCreate initializes the manager first, since they depend on it.
 */
#include "game/services/net/NetworkTest.h"

#include "framework/core/Console.h"
#include "framework/social/SocialUser.h"
#include "game/services/net/GameServerManager.h"
#include "game/services/net/Packets.h"

namespace Glimmerstep {

namespace {

void sendSample(C2SReal& packet) {
    packet.socialId = "socialId";
    // The pid is copied because the packet is a local of the handler and is gone when a later
    // reply arrives. A null reply is logged as success false; offline the callback does not run,
    // so nothing is logged.
    GameServerManager::Instance().request(GameServerManager::eType::Real, packet, [pid = packet.pid](const S2C* reply) {
        Console::debug("NetworkTest protocol {0} success {1}", pid, reply && reply->isSuccess());
    });
}

} // namespace

void NetworkTest::onCreate() {
    GameServerManager::Instance().initialize();
}

void NetworkTest::onFriendList() {
    C2SFriendList packet;
    packet.platform = static_cast<int>(eSocialPlatform::FaceBook);
    packet.socialName = "socialName";
    packet.friendIds = {"facebook_1", "facebook_2"};
    sendSample(packet);
}

void NetworkTest::onStageRanking() {
    C2SStageRanking packet;
    packet.stageId = 1;
    packet.lastScore = 101;
    sendSample(packet);
}

void NetworkTest::onStageClear() {
    C2SStageClear packet;
    packet.stageId = 1;
    packet.score = 100;
    sendSample(packet);
}

void NetworkTest::onStageLastEnterFriend() {
    C2SStageLastEnterFriend packet;
    packet.stageIds = {1, 2, 3};
    sendSample(packet);
}

} // namespace Glimmerstep
