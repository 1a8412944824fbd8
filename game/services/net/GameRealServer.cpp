/*
 * Carries the session uuid from replies to packets and turns away packets that do not name a
 * player. recvSuccess keeps the uuid of an S2CReal reply, and preprocessPacket writes it into the
 * next C2SReal; it is empty until a first reply has come. initialize registers a parser for each
 * protocol number, so a new protocol needs its line there too.
 */
#include "game/services/net/GameRealServer.h"

#include "engine/core/Runtime.h"
#include "framework/core/Callback.h"
#include "framework/core/Console.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/services/net/Packets.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <random>

namespace Glimmerstep {

void GameRealServer::initialize(const std::optional<Crypt>& crypt) {
    RealServer::initialize(crypt);
    addProtocolParser<S2CFriendList>(static_cast<int>(eProtocol::FriendList));
    addProtocolParser<S2CStageRanking>(static_cast<int>(eProtocol::StageRanking));
    addProtocolParser<S2CStageClear>(static_cast<int>(eProtocol::StageClear));
    addProtocolParser<S2CStageLastEnterFriend>(static_cast<int>(eProtocol::StageLastEnterFriend));
    m_isCrypt = GameSettings::instance().realServer.crypt.enable;
}

void GameRealServer::preprocessPacket(C2S& c2s) {
    if (auto* packet = dynamic_cast<C2SReal*>(&c2s))
        packet->uuid = m_uuid;
}

bool GameRealServer::isValidPacket(const C2S& c2s) const {
    if (!RealServer::isValidPacket(c2s))
        return false;
    // Only C2SReal has a socialId, so a packet of another type is refused just like one whose id
    // is empty.
    const auto* packet = dynamic_cast<const C2SReal*>(&c2s);
    const bool namesThePlayer = packet && !packet->socialId.empty();
    if (!namesThePlayer)
        Console::error("deviceId is empty");
    return namesThePlayer;
}

std::string GameRealServer::getUrl() const {
    return GameSettings::instance().realServer.getUrl();
}

std::string GameRealServer::getDeviceId() {
    constexpr std::string_view kKey = "DeviceId";
    Platform::Preferences& preferences = platform().preferences();
    if (!preferences.hasKey(kKey)) {
        std::random_device entropy;
        // Four values of eight hex digits make 32 characters; the zero padding keeps that length,
        // so 0x1f becomes 0000001f.
        preferences.setString(kKey,
                              fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
        preferences.flush();
    }
    return preferences.getString(kKey);
}

void GameRealServer::recvSuccess(int protocol, std::string text, const ReplyCallback& callback) {
    // The lambda holds callback by reference, so it has to run before this call returns. The uuid
    // is stored first, so that a request sent from the callback can already carry the new one; a
    // null reply leaves the old one in place.
    RealServer::recvSuccess(protocol, std::move(text), [&](const S2C* reply) {
        if (const auto* real = dynamic_cast<const S2CReal*>(reply))
            m_uuid = real->uuid;
        callIfSet(callback, reply);
    });
}

} // namespace Glimmerstep
