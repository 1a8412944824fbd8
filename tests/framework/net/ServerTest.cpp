/*
 * Checks the request path from a ServerManager to its two kinds of server: a virtual one that runs
 * protocols in the process and stores its data in the preferences, and a real one that posts JSON
 * over the network. A request is queued and answered while frames are stepped, and add collects
 * each reply as text, with a null reply written as "no reply". The tests of the real server run
 * once for each of three transports, chosen by the test parameter. Logged errors are part of what
 * is expected, since several failures have no other trace.
 */
#include "framework/net/RealServer.h"
#include "framework/net/ServerManager.h"
#include "framework/net/VirtualServer.h"
#include "framework/tables/AES.h"
#include "platform/Preferences.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/platform/LoopbackServer.h"

namespace Zumbrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::LoopbackServer;
using enum RequestQueue::eType;

constexpr int kAdd = 1;

class Manager : public ServerManager<Manager> {};

struct C2SAdd : C2S {
    int amount = 0;
    JSON_FIELDS_AFTER(C2S, amount)
};

struct S2CTotal : S2C {
    int total = 0;
    JSON_FIELDS_AFTER(S2C, total)
};

class ServerTest : public EngineTest {
protected:
    bool add(RequestQueue::eType type, int amount, int protocol = kAdd) {
        C2SAdd packet;
        packet.pid = protocol;
        packet.amount = amount;
        return manager.request(
            type, packet, [this](const S2C* reply) { replies.push_back(reply ? Json::write(*reply) : "no reply"); });
    }

    Manager& manager = Manager::Instance();
    std::vector<std::string> replies;
};

struct Purse : IVirtualDB {
    int total = 0;
    JSON_FIELDS_OVERRIDE(total)

    std::string getName() const override { return "Purse"; }
    // The amount a purse has before anything was stored; the sums in the tests start from this 10.
    void initialize() override { total = 10; }
    void checkMembers() override {}
};

/// Refuses to go below zero, and breaks down on an amount of 13.
class AddProtocol : public Protocol {
public:
    explicit AddProtocol(VirtualServer& server) : m_server(server) {}

    // Works on a copy of the stored purse and registers it before the outcome is known. The server
    // therefore has to drop a registered copy when the reply carries an error or when process
    // throws, and the amount 13 throws after registering to prove it.
    std::unique_ptr<S2C> process(const std::string& packet) override {
        const int amount = fromJson<C2SAdd>(packet).amount;
        const auto purse = std::make_shared<Purse>(m_server.getDB<Purse>("Purse"));
        purse->total += amount;
        m_server.addUpdateDB(purse);
        if (amount == 13)
            throw std::runtime_error("unlucky");
        return S2C::createError(purse->total < 0 ? 5 : 0);
    }

private:
    VirtualServer& m_server;
};

class Bank : public VirtualServer {
    void createDBs() override { createDB<Purse>("Purse"); }
    void addProtocols() override { addProtocol(kAdd, std::make_unique<AddProtocol>(*this)); }
};

TEST_F(ServerTest, OneRequestLeavesEachFrameAndOnlyASuccessIsStored) {
    manager.createServer<Bank>(Virtual);
    // From 10, the 5 gives 15, which is stored. The -100 would give -85, so it is answered with
    // error 5 and dropped. The 13 throws and has no reply, and the 1 then builds on 15 to give 16.
    for (const int amount : {5, -100, 13, 1})
        add(Virtual, amount);

    stepFrames();
    EXPECT_THAT(replies, ElementsAre(R"({"pid":0,"error":0})"));
    // Three frames serve the three remaining requests, but just two replies are added because the
    // one that threw is not answered.
    stepFrames(3);
    EXPECT_THAT(replies, ElementsAre(testing::_, R"({"pid":0,"error":5})", R"({"pid":0,"error":0})"));
    expectError("Protocol error 5");
    expectError("unlucky");

    // A second server shares no memory with the first, so the 16 it finds must have come from the
    // preferences.
    Bank reopened;
    reopened.initialize(std::nullopt);
    EXPECT_EQ(reopened.getDB<Purse>("Purse").total, 16);
    reopened.deleteDB("Purse");
    EXPECT_FALSE(platform().preferences().hasKey("Purse"));
}

TEST_F(ServerTest, ARequestThatNobodyCanServeIsLoggedAndNeverAnswered) {
    manager.createServer<Bank>(Virtual);
    manager.createServer<RealServer>(Virtual);
    expectError("Duplicated server type 1");
    // The first server registered for a type stays; the duplicate is refused.
    EXPECT_NE(manager.getServer<Bank>(Virtual), nullptr);

    EXPECT_FALSE(add(Real, 1));
    expectError("Failed request, server is null");
    EXPECT_FALSE(add(Virtual, 1, 0));
    expectError("protocol is zero");
    // Protocol 7 is not zero and a server exists for the type, so the missing handler is reported
    // after frames have run, and still without a reply.
    add(Virtual, 1, 7);
    stepFrames(3);
    expectError("7 protocol don't exist");
    EXPECT_THAT(replies, IsEmpty());
}

enum class Transport { Fetch, BlockingHttps, AsyncHttps };

// Opens the inherited transport and cipher switches to the tests and lets them change the address
// between requests.
class Remote : public RealServer {
public:
    using RealServer::m_isCrypt, RealServer::m_isHttps, RealServer::m_isHttpsAsync;

    std::string url;
    std::string getUrl() const override { return url; }
};

class RealServerTest : public ServerTest, public testing::WithParamInterface<Transport> {
protected:
    static constexpr const char* kFailure = R"({"pid":0,"error":-1})";

    // The members declared below, crypt and web, are already constructed when this body runs, so
    // the server can take the keys and the address here. The switches are set before any request
    // is made.
    RealServerTest() {
        manager.createServer<Remote>(Real, crypt);
        remote().addProtocolParser<S2CTotal>(kAdd);
        remote().url = web.url();
        remote().m_isHttps = GetParam() != Transport::Fetch;
        remote().m_isHttpsAsync = GetParam() == Transport::AsyncHttps;
    }

    Remote& remote() { return *manager.getServer<Remote>(Real); }

    std::string exchange(LoopbackServer::Reply reply, int protocol = kAdd) {
        web.replyWith(std::move(reply));
        replies.clear();
        add(Real, 3, protocol);
        Testing::waitForNetwork([this] { stepFrames(); }, [this] { return !replies.empty(); });
        // Two extra frames give a second reply the chance to show up. It would be joined with "
        // and " and fail the comparison.
        stepFrames(2);
        return fmt::format("{}", fmt::join(replies, " and "));
    }

    const Server::Crypt crypt{"AAECAwQFBgcICQoLDA0ODw==", "EBESExQVFhcYGRobHB0eHw=="};
    LoopbackServer web;
};

TEST_P(RealServerTest, PostsThePacketAndParsesTheReplyByProtocol) {
    // The reply is parsed and written again, so its fields come out in the order of the type, and
    // the absent error takes its default of 0.
    EXPECT_EQ(exchange({R"({"total": 8, "pid": 1})"}), R"({"pid":1,"error":0,"total":8})");
    const LoopbackServer::Request request = web.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.body, R"({"pid":1,"amount":3})");

    // A parser was registered for protocol 1 alone, so the reply to protocol 2 reaches the
    // callback as null.
    EXPECT_EQ(exchange({"{}"}, 2), "no reply");
}

TEST_P(RealServerTest, AnEncipheredRequestIsWrappedAndItsReplyIsNot) {
    remote().m_isCrypt = true;
    // The reply body is the bare Base64 text, whereas the request carries its text inside a data
    // field.
    EXPECT_EQ(exchange({AES::Encode(R"({"total":8})", crypt.iv, crypt.key)}), R"({"pid":0,"error":0,"total":8})");
    EXPECT_EQ(web.requests().at(0).body,
              R"({"data":")" + AES::Encode(R"({"pid":1,"amount":3})", crypt.iv, crypt.key) + R"("})");

    // Plain JSON does not decipher, which yields an empty text and counts as a failed transport.
    EXPECT_EQ(exchange({R"({"total":8})"}), kFailure);
    EXPECT_TRUE(hasLogged("post error : text is empty"));
}

TEST_P(RealServerTest, AnUnusableReplyIsOneTransportError) {
    // This is valid JSON followed by spaces, two characters over the limit, so its length is the
    // sole reason to refuse it.
    const std::string oversized = "{}" + std::string(RealServer::kLongestReply, ' ');
    for (const std::string& body : std::vector<std::string>{"", "null", "[]", "<html>", R"({"total":"8"})", oversized})
        EXPECT_EQ(exchange({body}), kFailure) << body.substr(0, 20);
    EXPECT_EQ(exchange({"{}", 404}), kFailure);

    // The two HTTPS transports insist on status 200, while Fetch also accepts 201. The body {}
    // would otherwise parse to error 0, which differs from kFailure.
    const bool isStrict = GetParam() != Transport::Fetch;
    EXPECT_EQ(exchange({"{}", 201}) == kFailure, isStrict);
    EXPECT_EQ(hasLogged("post error : statusCode Created"), isStrict);
}

TEST_P(RealServerTest, AnUntrustedOrAbsentServerIsSentNothing) {
    {
        // This server lives just for the block. Its certificate is refused during the handshake,
        // before the packet is sent, so it records no request.
        const LoopbackServer impostor([](auto&) { return LoopbackServer::Reply{"{}"}; },
                                      LoopbackServer::Scheme::UntrustedHttps);
        remote().url = impostor.url();
        EXPECT_EQ(exchange({}), kFailure);
        EXPECT_TRUE(hasLogged("certificate"));
        EXPECT_THAT(impostor.requests(), IsEmpty());
    }
    // The address still points at the server destroyed with the block, so this is the case where
    // nobody listens.
    EXPECT_EQ(exchange({}), kFailure);
}

INSTANTIATE_TEST_SUITE_P(Transports, RealServerTest,
                         testing::Values(Transport::Fetch, Transport::BlockingHttps, Transport::AsyncHttps));

} // namespace
} // namespace Zumbrel
