/*
 * Drives the friend ranking client through its four requests against a simulated network, and
 * checks the packets sent, the cached scores and the flags that hold back repeated requests. The
 * fixture adds two friends and prepares the server's stages and maps; join() then signs in and
 * loads the friends, which the ranking tests need before they read the cache. Callbacks made by
 * record() push their result into one shared list, and awaitAnswer() empties it again, so requests
 * are normally awaited one at a time. Other tests cover bad replies, requests that are not sent,
 * and debug bots.
 */
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/foundation/settings/DebugSettings.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/services/net/GameRealServer.h"
#include "game/services/net/GameServerManager.h"
#include "game/services/net/NetworkHelper.h"
#include "game/services/net/NetworkTest.h"
#include "game/services/social/GameSocialManager.h"
#include "tests/game/services/ServicesTest.h"
#include "tests/support/game/FriendNetwork.h"

namespace Glimmerstep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Wire = FriendNetwork::Wire;

TEST_F(ServicesTest, TheShippedGameHasNoFriendServerAndNoFriendsPlatform) {
    EXPECT_EQ(GameServerManager::Instance().getServer(GameServerManager::eType::Real), nullptr);
    EXPECT_EQ(GameSocialManager::Instance().faceBook(), nullptr);
}

class FriendRankingClientTest : public ServicesTest {
protected:
    explicit FriendRankingClientTest(Wire wire = Wire::Plain) : network(*this, wire) {
        network.addFriend("ann", "Ann", {{1, 900}, {2, 400}});
        network.addFriend("bob", "Bob", {{1, 300}});
        server().initializeStages();
        server().initializeMaps();
    }

    static GameServerManager& server() { return GameServerManager::Instance(); }
    // The user must already be in the cache, since the pointer is dereferenced unchecked; the
    // player's own entry has the id "me".
    static const UserGameSocialData::Data& cached(std::string_view id) {
        return *user().userGameSocialData().getUser(id);
    }

    /// Takes the answer of any of the four requests.
    auto record() {
        // The trailing parameter pack swallows whatever else a request reports, so one lambda fits
        // callbacks of different signatures.
        return [this](bool success, const auto&...) { answers.push_back(success); };
    }
    // Expects exactly one answer and leaves the list empty for the next request. With no answer,
    // at(0) throws instead of reading past the end.
    bool awaitAnswer() {
        network.waitUntil([this] { return !answers.empty(); });
        EXPECT_EQ(answers.size(), 1u);
        return std::exchange(answers, {}).at(0);
    }
    void join() {
        network.signIn();
        NetworkHelper::requestFriends(record());
        // A failed ASSERT leaves join() but not the test that called it, so the test's later
        // checks still run.
        ASSERT_TRUE(awaitAnswer());
        // The photos arrive separately from the friend list's answer, so they are awaited too.
        network.waitUntil([] { return cached("me").photo && cached("ann").photo && cached("bob").photo; });
    }

    FriendNetwork network;
    std::vector<bool> answers;
};

class FriendProtocolTest : public FriendRankingClientTest, public testing::WithParamInterface<Wire> {
protected:
    FriendProtocolTest() : FriendRankingClientTest(GetParam()) {}
};

TEST_P(FriendProtocolTest, TheFourRequestsHaveTheirFieldsInOrderAndFillTheCache) {
    // This score comes back as lastScore 250 in the second packet.
    user().userStageData().SetScore(1, 250);
    join();
    NetworkHelper::requestStageRanking(1, record());
    EXPECT_TRUE(awaitAnswer());
    NetworkHelper::requestStageClear(2, 650, record());
    EXPECT_TRUE(awaitAnswer());
    NetworkHelper::requestStageLastEnterFriend(1, record());
    // The updating flag is up between sending the map request and its answer, and must be down
    // again afterwards.
    EXPECT_TRUE(server().isMapUpdating());
    EXPECT_TRUE(awaitAnswer());
    EXPECT_FALSE(server().isMapUpdating());

    // The order of the fields counts, because whole strings are compared. The first packet has an
    // empty uuid and the next three carry uuid-1 to uuid-3, so the value changes with every
    // request. Doubled braces in the last entry are fmt escapes for single ones.
    EXPECT_THAT(
        network.packets(),
        ElementsAre(R"({"pid":1,"uuid":"","socialId":"me","platform":2,"socialName":"Nova","friendIds":["ann","bob"]})",
                    R"({"pid":2,"uuid":"uuid-1","socialId":"me","stageId":1,"lastScore":250})",
                    R"({"pid":3,"uuid":"uuid-2","socialId":"me","stageId":2,"score":650})",
                    fmt::format(R"({{"pid":4,"uuid":"uuid-3","socialId":"me","stageIds":[{}]}})",
                                fmt::join(tableRow<WorldMapRow>(1)->stageIds, ","))));
    // The packets above read the same for both wires; the raw body shows the difference, being
    // wrapped in a data field just when enciphered.
    EXPECT_EQ(network.web().requests().back().body.starts_with(R"({"data":")"), GetParam() == Wire::Enciphered);
    EXPECT_EQ(cached("ann").stageScores, (std::map<int, int>{{1, 900}, {2, 400}}));
    EXPECT_EQ(cached("ann").latestStageId, 2);
    EXPECT_EQ(cached("me").getStageScore(2), 650);
}

INSTANTIATE_TEST_SUITE_P(Wires, FriendProtocolTest, testing::Values(Wire::Plain, Wire::Enciphered));

TEST_F(FriendRankingClientTest, AServerThatIsBehindThePlayersBestIsCorrected) {
    // The server knows 100 while the player has 5000. The cache must keep 5000, and a third
    // packet, after those for friends and ranking, must carry that score to the server without the
    // test asking for it.
    network.setScores("me", {{1, 100}});
    user().userStageData().SetScore(1, 5000);
    join();
    NetworkHelper::requestStageRanking(1, record());
    EXPECT_TRUE(awaitAnswer());
    EXPECT_EQ(cached("me").getStageScore(1), 5000);
    network.waitUntil([&] { return network.packets().size() == 3; });
    EXPECT_THAT(network.packets().back(), testing::EndsWith(R"("stageId":1,"score":5000})"));
}

TEST_F(FriendRankingClientTest, FreshAnswersAreNotAskedForAgainUntilTheIntervalHasPassed) {
    join();
    // This request has no callback, so awaitAnswer() below counts just the map request's answer.
    NetworkHelper::requestStageRanking(1, {});
    NetworkHelper::requestStageLastEnterFriend(1, record());
    awaitAnswer();

    NetworkHelper::requestFriends(record());
    NetworkHelper::requestStageLastEnterFriend(0, record());
    NetworkHelper::requestStageRanking(1, record());
    NetworkHelper::requestStageLastEnterFriend(1, record());
    // There is no wait before this check: of the four calls, two have answered by now, first a
    // success and then a failure.
    EXPECT_THAT(answers, ElementsAre(true, false));

    server().startCoUpdateInterval();
    // One second before the interval ends the map still counts as updated; two seconds later the
    // flags for both map and ranking must be gone.
    runtime().step(GameServerManager::UpdateInterval - 1);
    EXPECT_TRUE(server().isMapUpdated(1));
    runtime().step(2);
    EXPECT_FALSE(server().isMapUpdated(1) || server().isStagesRankingUpdated(1));
}

TEST_F(FriendRankingClientTest, ARequestThatIsNotSentLeavesNoFlagBehind) {
    // Neither request may leave a flag set, because a flag left behind would hold back the next
    // attempt.
    const auto requestBoth = [&] {
        NetworkHelper::requestStageRanking(1, record());
        NetworkHelper::requestStageLastEnterFriend(1, record());
        EXPECT_FALSE(server().isMapUpdating() || server().isMapUpdated(1) || server().isStagesRankingUpdated(1));
    };
    // The first round runs before sign-in and logs the missing device id; the second runs signed
    // in but offline. Together the four requests give two answers, both failures, and nothing
    // reaches the web.
    requestBoth();
    expectError("deviceId is empty");
    network.signIn();
    setOnline(false);
    requestBoth();
    stepFrames(5);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(network.web().requests(), IsEmpty());
}

TEST_F(FriendRankingClientTest, ABadReplyIsAFailureAndOnlyAServersErrorIsShown) {
    // Each case pairs a reply body with the messages the player should see. A list such as {2,
    // text} builds two copies of the text, one for each of the two requests made per case.
    // Malformed, mistyped, out-of-range and overlong replies fail without a message; error 7 is
    // shown by name and error 99 by number.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"null", {}},
        {R"({"rankings": 5, "friends": [[]]})", {}},
        {R"({"error": 99999999999})", {}},
        {std::string(RealServer::kLongestReply + 1, '['), {}},
        {R"({"error": 7})", {2, "Error : ERROR_INVALID_PACKET"}},
        {R"({"error": 99})", {2, "Error : 99"}},
    };
    user().userStageData().SetScore(1, 250);
    join();
    for (const auto& [body, messages] : cases) {
        // Cutting the body keeps the overlong reply from flooding the failure output.
        SCOPED_TRACE(body.substr(0, 40));
        network.web().replyWith({body});
        NetworkHelper::requestStageRanking(1, record());
        EXPECT_FALSE(awaitAnswer());
        NetworkHelper::requestStageLastEnterFriend(1, record());
        EXPECT_FALSE(awaitAnswer());
        EXPECT_FALSE(server().isMapUpdating() || server().isMapUpdated(1) || server().isStagesRankingUpdated(1));
        EXPECT_EQ(takeMessages(), messages);
    }
    // None of the bad replies may disturb the score that was cached before them.
    EXPECT_EQ(cached("me").getStageScore(1), 250);
}

TEST_F(FriendRankingClientTest, FriendsThatFailToLoadAreReportedAndCanBeLoadedLater) {
    network.signIn();
    network.friends().friendList.fail();
    NetworkHelper::requestFriends(record());
    EXPECT_FALSE(awaitAnswer());
    EXPECT_THAT(takeMessages(), ElementsAre("Error : Failed Load Friends"));

    network.friends().friendList.resume();
    // Loading straight through the friends service, without another requestFriends(), is enough
    // for the server to count the friends as requested.
    network.friends().loadUsers({});
    network.waitUntil([] { return server().isRequestFriends(); });
}

TEST_F(FriendRankingClientTest, BotsJoinOnlyADebugBuildOnTheDevelopmentServer) {
    std::vector<std::string> ids;
    // Both debug switches together are not enough: no id is added until the server type is
    // Development as well.
    DebugSettings::instance().isDebug = DebugSettings::instance().realServer.isAddBotFriendIds = true;
    NetworkHelper::addBotFriendIds(ids);
    EXPECT_THAT(ids, IsEmpty());

    GameSettings::instance().realServer.type = GameSettings::RealServer::eType::Development;
    NetworkHelper::addBotFriendIds(ids);
    EXPECT_EQ(ids.size(), 30u);
    // The ids are compared as a set, so a repeated id would count as one cached user.
    EXPECT_EQ(user().userGameSocialData().users().size(), std::set(ids.begin(), ids.end()).size());
    EXPECT_EQ(cached(ids.back()).getStageScore(2), 200);
}

TEST_F(FriendRankingClientTest, TheDevelopersSamplesAreAllAnswered) {
    auto& samples = world().create("Samples").add<NetworkTest>();
    // The four samples start back to back; the loop then waits for the success line of protocols 1
    // to 4.
    samples.onFriendList();
    samples.onStageRanking();
    samples.onStageClear();
    samples.onStageLastEnterFriend();
    for (int protocol = 1; protocol <= 4; ++protocol)
        network.waitUntil([&] { return hasLogged(fmt::format("protocol {} success true", protocol)); });
}

} // namespace
} // namespace Glimmerstep
