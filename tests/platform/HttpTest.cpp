/*
 * Sends real requests through the curl client to a server on the loopback address and checks
 * statuses, certificates, redirections, limits and callbacks. Most tests go through exchange(),
 * which sends a request twice, once blocking and once in the background, and compares the ends.
 * Background transfers advance while update() is called, which await() does until they are done.
 */
#include "platform/Files.h"
#include "platform/desktop/CurlHttp.h"
#include "tests/support/platform/LoopbackServer.h"
#include "tests/support/platform/TempFolder.h"

#include <gmock/gmock.h>

#include <latch>

namespace Platform {
namespace {

using testing::HasSubstr;
using Testing::LoopbackServer;

// Joins the parts with blanks, so a GET without content type and body ends in two blanks, as in
// "GET /rank  ".
LoopbackServer::Reply echo(const LoopbackServer::Request& request) {
    return {request.method + " " + request.target + " " + request.contentType + " " + request.body};
}

class HttpTest : public testing::Test {
protected:
    void await(const HttpTransfer& transfer) {
        Testing::waitForNetwork([this] { http->update(); }, [&] { return transfer.isDone; });
    }

    /// Sends the request both blocking and in the background, which must end alike.
    HttpResponse exchange(const HttpRequest& request) {
        HttpResponse blocking = http->perform(request);
        const auto transfer = http->start(request);
        await(*transfer);
        EXPECT_EQ(transfer->response.status, blocking.status);
        EXPECT_EQ(transfer->response.body, blocking.body);
        // Just the presence of an error is compared, as its wording may differ between the two
        // ways.
        EXPECT_EQ(transfer->response.error.empty(), blocking.error.empty());
        return blocking;
    }

    std::unique_ptr<Http> http = makeCurlHttp();
    Testing::TempFolder folder;
};

TEST_F(HttpTest, PostsAnyBytesAndHandsBackAReplyOfAnyStatus) {
    LoopbackServer server(echo);
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes("a\0b", 3);
    const HttpRequest post{server.url("/rank?top=3"), HttpRequest::Method::Post, {{"Content-Type", "a/b"}}, bytes};
    EXPECT_EQ(exchange(post).body, "POST /rank?top=3 a/b " + bytes);

    server.replyWith({"gone", 404});
    // The fields are status, body and error: a 404 is a reply like any other and leaves the error
    // empty.
    EXPECT_THAT(exchange({server.url()}), testing::FieldsAre(404, "gone", ""));
}

TEST_F(HttpTest, HttpsNeedsATrustedCertificateForThatVeryHost) {
    const LoopbackServer server(echo, LoopbackServer::Scheme::UntrustedHttps);
    EXPECT_THAT(exchange({server.url()}).error, HasSubstr("certificate"));

    ASSERT_FALSE(writeFileAtomically(folder / "authority.pem", server.certificate()));
    http = makeCurlHttp(folder / "authority.pem");
    // Same server and port under another host name: the authority is now known, but the
    // certificate does not cover localhost.
    EXPECT_THAT(exchange({"https://localhost" + server.url().substr(server.url().rfind(':'))}).error,
                HasSubstr("certificate"));
    // Both refusals came before any request was sent, so the server has seen none.
    EXPECT_THAT(server.requests(), testing::IsEmpty());

    EXPECT_EQ(exchange({server.url()}).status, 200);
}

TEST_F(HttpTest, LocalFilesAreOutOfReach) {
    ASSERT_FALSE(writeFileAtomically(folder / "secret", "secret"));
    EXPECT_THAT(exchange({"file://" + (folder / "secret").string()}), testing::FieldsAre(0, "", HasSubstr("file")));
}

TEST_F(HttpTest, ARedirectionIsFollowedOnTheWebAndNeverFromHttpsToHttp) {
    ASSERT_FALSE(writeFileAtomically(folder / "secret", "secret"));
    // The third field of a reply is the place it redirects to: one leads on within the server, the
    // other to a local file.
    const LoopbackServer plain([&](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (request.target == "/moved")
            return {"", 302, "/rank"};
        if (request.target == "/local")
            return {"", 302, "file://" + (folder / "secret").string()};
        return echo(request);
    });
    EXPECT_EQ(exchange({plain.url("/moved")}).body, "GET /rank  ");
    EXPECT_THAT(exchange({plain.url("/local")}), testing::FieldsAre(0, "", testing::Not(testing::IsEmpty())));

    LoopbackServer secure({}, LoopbackServer::Scheme::UntrustedHttps);
    secure.replyWith({"", 302, plain.url("/downgraded")});
    // The certificate is made known first, so that the failure below comes from the redirection
    // and not from the certificate.
    ASSERT_FALSE(writeFileAtomically(folder / "authority.pem", secure.certificate()));
    http = makeCurlHttp(folder / "authority.pem");
    EXPECT_THAT(exchange({secure.url()}), testing::FieldsAre(0, "", testing::Not(testing::IsEmpty())));
    // An error alone would not show that the request stayed unsent; the plain server must not have
    // seen it.
    EXPECT_THAT(plain.requests(),
                testing::Not(testing::Contains(testing::Field(&LoopbackServer::Request::target, "/downgraded"))));
}

TEST_F(HttpTest, AReplyPastTheLongestIsRefused) {
    LoopbackServer server;
    // One byte over the limit fails the whole exchange, and no part of the body is handed back.
    server.replyWith({std::string(Http::kLongestReply + 1, 'x')});
    EXPECT_THAT(exchange({server.url()}), testing::FieldsAre(0, "", testing::Not(testing::IsEmpty())));
}

TEST_F(HttpTest, ASilentServerTimesOut) {
    // Holds back the replies until the test is through. Declared before the server, so it outlives
    // the handler that waits on it.
    std::latch mayAnswer(1);
    const LoopbackServer server([&](const LoopbackServer::Request& request) {
        mayAnswer.wait();
        return echo(request);
    });
    EXPECT_THAT(exchange({.url = server.url(), .timeout = std::chrono::milliseconds(50)}).error,
                HasSubstr("timed out"));
    // Releases the held handlers before the server is destroyed at the end of the test.
    mayAnswer.count_down();
}

TEST_F(HttpTest, ACallbackMayStartAnotherExchangeAndAnAbandonedOneNeverCallsBack) {
    const LoopbackServer server(echo);
    auto abandoned = http->start({server.url()}, [](const HttpResponse&) { ADD_FAILURE(); });
    std::shared_ptr<const HttpTransfer> second;
    // The callback has to store the new transfer, because dropping the handle abandons the
    // exchange, as the reset below does on purpose.
    const auto first = http->start({server.url()}, [&](const HttpResponse&) { second = http->start({server.url()}); });
    abandoned.reset();

    await(*first);
    // await() needs a transfer to look at, so a callback that did not run has to stop the test
    // here.
    ASSERT_TRUE(second);
    await(*second);
    EXPECT_EQ(second->response.status, 200);
    EXPECT_EQ(second->progress, 1.0f);
}

} // namespace
} // namespace Platform
