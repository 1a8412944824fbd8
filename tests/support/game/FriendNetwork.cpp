/*
 * Plays the friends platform and the game server for tests, over a real loopback connection. The
 * constructor points the game's settings at the local web server, whose serve method answers photo
 * requests with GET and game packets otherwise. Friends' profiles live in the fake platform, while
 * their scores and photos, and the packets received, are kept here under one mutex. Tests fill in
 * friends and scores, then step frames with waitUntil until the game has taken in the replies.
 */
#include "tests/support/game/FriendNetwork.h"

#include "engine/headless/Driver.h"
#include "framework/core/Callback.h"
#include "framework/device/GraphicHelper.h"
#include "framework/tables/AES.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/services/net/GameRealServer.h"
#include "game/services/net/GameServerManager.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/kit/Theme.h"

namespace Glimmerstep {

using Testing::LoopbackServer;

namespace {

// Given to the game's server object and used again in serve, so that both ends encipher with the
// same pair.
constexpr const char* kIv = "AAECAwQFBgcICQoLDA0ODw==";
constexpr const char* kKey = "EBESExQVFhcYGRobHB0eHyAhIiMkJSYnKCkqKywtLi8=";

/// A head and shoulders in one of the game's hues, as a PNG file.
std::string paintPhoto(std::size_t number) {
    constexpr int kSize = 96;
    // The number wraps around the palette, so any count of friends gets a hue.
    const Kit::Swatch& swatch = Kit::Palette::Swatches[number % Kit::Palette::Swatches.size()];
    std::vector<Color> colors;
    for (int index = 0; index < kSize * kSize; ++index) {
        const Vec2 point = Vec2(index % kSize, index / kSize) / float(kSize);
        // Two circles in coordinates from 0 to 1. The shoulders are centred just below the lower
        // edge, at 1.02, so only their top shows, from about 0.64 down; the head ends at 0.6.
        const bool isPerson = distance(point, Vec2(0.5f, 0.4f)) < 0.2f || distance(point, Vec2(0.5f, 1.02f)) < 0.38f;
        colors.push_back(isPerson ? Color::white() : mix(swatch.light, swatch.shade, point.y));
    }
    const std::vector<std::uint8_t> png = encodePng(GraphicHelper::textureOf(kSize, kSize, colors));
    return {png.begin(), png.end()};
}

} // namespace

void FakeFriendsPlatform::login(LoginCallback callback) {
    const auto succeed = [this, callback] {
        // A second login keeps the user that the first one made.
        if (!user())
            setUser(std::make_shared<SocialUser>(type(), kPlayerId, kPlayerName, playerImageUrl, false));
        callIfSet(callback, true, "");
    };
    signIn.pass(succeed, [&] { callIfSet(callback, false, "Refused by the test"); });
}

void FakeFriendsPlatform::getFriends(int limitCount, ResultCallback callback) {
    const auto succeed = [this, limitCount, callback] {
        // Gives at most limitCount friends, in the order in which they were added.
        for (int index = 0; index < std::min<int>(limitCount, known.size()); ++index)
            addFriend(known[index], known[index]->name());
        callIfSet(callback, true);
    };
    friendList.pass(succeed, [&] { callIfSet(callback, false); });
}

FriendNetwork::FriendNetwork(Engine::Driver& driver, Wire wire)
    : m_driver(driver), m_wire(wire), m_web(std::bind_front(&FriendNetwork::serve, this)) {
    GameSettings::RealServer& settings = GameSettings::instance().realServer;
    settings.url = {m_web.url(), m_web.url(), m_web.url()};
    settings.crypt.enable = wire == Wire::Enciphered;
    GameServerManager::Instance().createServer<GameRealServer>(GameServerManager::eType::Real,
                                                               Server::Crypt{kIv, kKey});

    m_friends = GameSocialManager::Instance().createPlatform<FakeFriendsPlatform>();
    m_friends->playerImageUrl = m_web.url("/me.png");
    const std::scoped_lock lock(m_mutex);
    m_photos["/me.png"] = paintPhoto(0);
}

void FriendNetwork::addFriend(const std::string& id, const std::string& name, Scores scores) {
    const std::string path = "/" + id + ".png";
    friends().known.push_back(std::make_shared<SocialUser>(friends().type(), id, name, m_web.url(path), false));
    setScores(id, std::move(scores));
    // Locked only now, because setScores takes the same mutex itself.
    const std::scoped_lock lock(m_mutex);
    // The size already counts the new friend, so the first one added gets photo 1, and 0 stays
    // with the player.
    m_photos[path] = paintPhoto(friends().known.size());
}

void FriendNetwork::setScores(const std::string& id, Scores scores) {
    const std::scoped_lock lock(m_mutex);
    m_scores[id] = std::move(scores);
}

void FriendNetwork::waitUntil(const std::function<bool()>& isDone) {
    // Frames go on while waiting, since the game needs them to take in a reply.
    Testing::waitForNetwork([this] { m_driver.stepFrames(); }, isDone);
}

std::vector<std::string> FriendNetwork::packets() const {
    const std::scoped_lock lock(m_mutex);
    return m_packets;
}

LoopbackServer::Reply FriendNetwork::serve(const LoopbackServer::Request& request) {
    // Held for the whole request. answer and rank rely on it and take no lock of their own.
    const std::scoped_lock lock(m_mutex);
    if (request.method == "GET")
        return {m_photos[request.target]};

    const bool isEnciphered = m_wire == Wire::Enciphered;
    // Packets are kept in plain JSON on either wire, so tests read them the same way. An
    // enciphered request is wrapped in PacketData, whereas the reply is enciphered as a whole.
    m_packets.push_back(isEnciphered ? AES::Decode(Json::read<RealServer::PacketData>(request.body).data, kIv, kKey)
                                     : request.body);
    const std::unique_ptr<S2CReal> reply = answer(m_packets.back());
    // The reply repeats the protocol id of the request, whatever type answer chose.
    reply->pid = Json::read<Packet>(m_packets.back()).pid;
    reply->uuid = fmt::format("uuid-{}", m_packets.size());
    return {isEnciphered ? AES::Encode(Json::write(*reply), kIv, kKey) : Json::write(*reply)};
}

std::unique_ptr<S2CReal> FriendNetwork::answer(const std::string& packet) {
    switch (static_cast<eProtocol>(Json::read<Packet>(packet).pid)) {
    case eProtocol::StageRanking: return rank(Json::read<C2SStageRanking>(packet).stageId);
    case eProtocol::StageClear: {
        const auto clear = Json::read<C2SStageClear>(packet);
        // A first score creates the entry at 0, and only a better one replaces it: 500 followed by
        // 300 stays 500. The player thereby joins the ranking sent back.
        int& best = m_scores[clear.socialId][clear.stageId];
        best = std::max(best, clear.score);
        return rank(clear.stageId);
    }
    case eProtocol::StageLastEnterFriend: {
        const auto page = Json::read<C2SStageLastEnterFriend>(packet);
        auto reply = std::make_unique<S2CStageLastEnterFriend>();
        for (const auto& [id, scores] : m_scores) {
            // Only the highest stage with a score counts. A friend with scores on 3 and 7 is
            // listed when the page asks for 7, but not when it asks for 3 alone. The check for
            // empty scores must come before rbegin is read.
            if (id != page.socialId && !scores.empty() && std::ranges::count(page.stageIds, scores.rbegin()->first))
                reply->friends.push_back({scores.rbegin()->first, id});
        }
        return reply;
    }
    case eProtocol::FriendList: break;
    }
    // Any protocol without an answer of its own gets an empty friend list.
    return std::make_unique<S2CFriendList>();
}

std::unique_ptr<S2CReal> FriendNetwork::rank(int stageId) const {
    auto reply = std::make_unique<S2CStageRanking>();
    reply->stageId = stageId;
    // Entries are not sorted by score, and those without a score on the stage are left out.
    for (const auto& [id, scores] : m_scores) {
        if (scores.contains(stageId))
            reply->rankings.push_back({id, scores.at(stageId)});
    }
    return reply;
}

} // namespace Glimmerstep
