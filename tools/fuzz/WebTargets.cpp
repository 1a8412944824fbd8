/*
 * Feeds arbitrary text to the game as the reply to its web requests and checks that whoever asked
 * still gets an answer. Both targets work alike: the input becomes the reply, requests go out with
 * callbacks that count, the game is stepped, and a broken promise throws. The game and its
 * singletons live on from one input to the next, so each feed first clears what the last one may
 * have left behind.
 */
#include "engine/scene/Object.h"
#include "framework/core/Callback.h"
#include "framework/device/AndroidVersionChecker.h"
#include "game/data/user/User.h"
#include "game/services/net/GameRealServer.h"
#include "game/services/net/GameServerManager.h"
#include "game/services/net/NetworkHelper.h"
#include "game/services/social/GameSocialFaceBook.h"
#include "game/services/social/GameSocialManager.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "tools/fuzz/Target.h"

namespace Glimmerstep::Fuzz {

namespace {

class SignedInFriends final : public GameSocialFaceBook {
public:
    bool isInitialized() const override { return true; }
    bool isLoggedIn() const override { return true; }
    void login(LoginCallback) override { setUser(makeUser("me")); }

    // Answers within the call itself, with one friend whose id is the "ann" that the seeds rank.
    void getFriends(int, ResultCallback callback) override {
        addFriend(makeUser("ann"), "ann");
        callIfSet(callback, true);
    }

private:
    SocialUserPtr makeUser(const std::string& id) const {
        return std::make_shared<SocialUser>(type(), id, id, "https://photos.example.com/" + id, false);
    }
};

/// An input is the reply to each of the friend ranking's four requests, and everybody's photo.
class ReplyTarget final : public Target {
public:
    // The score of 1000 is above the 900 that the first seed ranks for "me", so that seed already
    // reaches the handling of an outdated score.
    ReplyTarget() {
        allowErrorLines();
        GameServerManager::Instance().createServer<GameRealServer>(GameServerManager::eType::Real);
        GameSocialManager::Instance().createPlatform<SignedInFriends>().login({});
        User::Instance().userStageData().SetScore(1, 1000);
    }

    // All requests of one input get the same text, so a seed that suits one of them reaches the
    // others as sound JSON of another shape.
    std::vector<std::string> seeds() override {
        S2CStageRanking ranking;
        ranking.stageId = 1;
        ranking.rankings = {{"ann", 5200}, {"me", 900}};
        S2CStageLastEnterFriend page;
        page.friends = {{2, "ann"}};
        return {Json::write(ranking), Json::write(page), Json::write(*S2C::createError(3))};
    }

private:
    void feed(std::string_view input) override {
        constexpr float kPatienceSeconds = 5;
        m_webReply = input;
        GameServerManager& server = GameServerManager::Instance();
        server.setIsRequestFriends(false);
        server.clearMapsUpdated();
        server.clearStagesRankingUpdated();

        int answerCount = 0;
        // Takes whatever arguments come, since the four requests report different results.
        const auto count = [&](auto&&...) { ++answerCount; };
        NetworkHelper::requestFriends(count);
        NetworkHelper::requestStageRanking(1, count);
        NetworkHelper::requestStageClear(1, 1000, count);
        NetworkHelper::requestStageLastEnterFriend(1, count);
        // Tests for exactly 4: an answer too many that comes before the test carries the count
        // past it, and the wait fails.
        require(m_game.runUntil([&] { return answerCount == 4; }, kPatienceSeconds), "each request is answered once");
        require(!server.isMapUpdating(), "the map is not left waiting");
        // An outdated score sends a correction for each of its entries, and they must not queue up for the next input.
        m_webReply = "{}";
        bool isDrained = false;
        NetworkHelper::requestStageClear(1, 1000, [&](bool) { isDrained = true; });
        require(m_game.runUntil([&] { return isDrained; }), "the requests come to an end");
    }
};

/// An input is the game's page in the store.
class StorePageTarget final : public Target {
public:
    // The page offers 1.2.10 to a checker that is given 1.2.3. Number by number that is newer,
    // though as text it would sort first.
    std::vector<std::string> seeds() override {
        return {R"(<div>Current Version</div><span class="htlgb"><div><span class="htlgb">1.2.10</span></div></span>)" +
                std::string(100, ' ')};
    }

private:
    void feed(std::string_view input) override {
        m_webReply = input;
        platform().preferences().deleteAll();
        int answerCount = 0;
        m_checker->check(1, [&](bool isNewer, const std::string& version) {
            ++answerCount;
            // Holds for (true, "1.2.10") and (false, ""), and fails for (true, "") and (false,
            // "1.2.10").
            require(isNewer != version.empty(), "only a newer version is named");
            require(version.find_first_not_of("0123456789. \t\r\n\f\v") == std::string::npos, "a version is numbers");
        });
        // A web request is answered in the next frame, so two frames leave room for the answer to
        // be heard.
        m_game.stepFrames(2);
        require(answerCount == 1, "the check is answered once");
    }

    // The base class is constructed before this member, so the game is already running when the
    // component is added to its scene object.
    Ref<AndroidVersionChecker> m_checker = GameSceneManager::Instance().object().add<AndroidVersionChecker>(
        AndroidVersionChecker::App{"https://store.example.com/", "game", "1.2.3"});
};

} // namespace

std::unique_ptr<Target> makeReplyTarget() {
    return std::make_unique<ReplyTarget>();
}

std::unique_ptr<Target> makeStorePageTarget() {
    return std::make_unique<StorePageTarget>();
}

} // namespace Glimmerstep::Fuzz
