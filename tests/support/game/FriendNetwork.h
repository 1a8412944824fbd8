#pragma once

#include "game/services/net/Packets.h"
#include "game/services/social/GameSocialFaceBook.h"
#include "tests/support/platform/LoopbackServer.h"
#include "tools/outside/OutsideServices.h"

#include <mutex>

namespace Engine {
class Driver;
}

namespace Glimmerstep {

/// A friends platform that has what the test gives it. It starts signed out.
class FakeFriendsPlatform : public GameSocialFaceBook {
public:
    static constexpr const char* kPlayerId = "me";
    static constexpr const char* kPlayerName = "Nova";

    Testing::Gate signIn, friendList;
    std::string playerImageUrl;
    std::vector<SocialUserPtr> known;

    bool isInitialized() const override { return true; }
    bool isLoggedIn() const override { return user() != nullptr; }
    void login(LoginCallback callback) override;
    void getUser(ResultCallback callback) override { callback(isLoggedIn()); }
    void getFriends(int limitCount, ResultCallback callback) override;
};

/// Brings the friend ranking to life: a loopback server that speaks its four protocols and serves a photo for
/// everybody, registered with the game together with a `FakeFriendsPlatform`. Make it once the settings can be read.
///
///     FriendNetwork network(*this);
///     network.addFriend("ann", "Ann", {{1, 5200}, {2, 900}});
///     network.signIn();
///     ...
///     network.waitUntil([&] { return isShown("Ranking/Row1"); });
class FriendNetwork {
public:
    enum class Wire { Plain, Enciphered };
    /// By stage id.
    using Scores = std::map<int, int>;

    explicit FriendNetwork(Engine::Driver& driver, Wire wire = Wire::Plain);

    /// The friend stands on the highest stage that has a score.
    void addFriend(const std::string& id, const std::string& name, Scores scores = {});
    void setScores(const std::string& id, Scores scores);
    void signIn() { friends().login({}); }
    /// Steps frames, with real time for the network between them.
    void waitUntil(const std::function<bool()>& isDone);

    FakeFriendsPlatform& friends() { return *m_friends; }
    /// For a test that wants other replies: `web().replyWith({R"({"error":7})"})`.
    Testing::LoopbackServer& web() { return m_web; }
    /// The JSON of the requests that the protocols have served, deciphered. The n-th reply has the uuid "uuid-n".
    std::vector<std::string> packets() const;

private:
    Testing::LoopbackServer::Reply serve(const Testing::LoopbackServer::Request& request);
    std::unique_ptr<S2CReal> answer(const std::string& packet);
    std::unique_ptr<S2CReal> rank(int stageId) const;

    Engine::Driver& m_driver;
    Wire m_wire;
    Ref<FakeFriendsPlatform> m_friends;
    mutable std::mutex m_mutex;
    std::map<std::string, Scores> m_scores;
    std::map<std::string, std::string> m_photos;
    std::vector<std::string> m_packets;
    Testing::LoopbackServer m_web;
};

} // namespace Glimmerstep
