/*
 * Runs an HTTP or HTTPS server on the loopback address, on a thread of its own, and records what
 * clients send. The constructor binds a port, starts the thread and returns once the server is
 * running, so `url` can be used at once. Requests, handler changes and reads of the record share
 * one mutex in `State`. `waitForNetwork` lets a test step its own work while replies are on their
 * way.
 */
#include "tests/support/platform/LoopbackServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <mutex>
#include <thread>

namespace Testing {

using namespace std::chrono_literals;

namespace {

constexpr const char* kHost = "127.0.0.1";

std::string toPem(const X509& certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), &certificate);
    char* text = nullptr;
    // The text belongs to the BIO and has no closing null, so it is copied by its size before the
    // BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, text + size};
}

std::unique_ptr<httplib::Server> makeSelfSignedServer(std::string& certificatePem) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Subject and issuer are the same, so a client finds no authority behind the certificate
    // unless it is given this one.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid from now for 3600 seconds.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), std::chrono::seconds(1h).count());
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    certificatePem = toPem(*certificate);
    // OpenSSL counts references to both, so the server keeps them after the local pointers let go.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::string certificate;
    std::mutex mutex;
    Handler handler;
    std::vector<Request> requests;
    // Declared last and so destroyed first: its destructor joins the thread while the server,
    // mutex and handler it uses still exist.
    std::jthread thread;

    void serve(const httplib::Request& request, httplib::Response& response) {
        // Held while the handler runs, so a handler must not call `requests`, `setHandler` or
        // `replyWith` on its own server: the mutex is not recursive and the call would never
        // return.
        const std::scoped_lock lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        // Without a handler the reply is status 200 with an empty body. The request is already
        // recorded, so a client that has its reply can count on finding it in `requests`.
        const Reply reply = handler ? handler(requests.back()) : Reply{};
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    }
};

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme) : m_state(std::make_unique<State>()) {
    const bool isSecure = scheme == Scheme::UntrustedHttps;
    m_state->handler = std::move(handler);
    m_state->server = isSecure ? makeSelfSignedServer(m_state->certificate) : std::make_unique<httplib::Server>();

    httplib::Server& server = *m_state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::serve, m_state.get());
    // With one request for each connection, an idle client does not keep a worker thread occupied.
    server.set_keep_alive_max_count(1).Get(".*", serve).Post(".*", serve);
    m_state->origin = fmt::format("{}://{}:{}", isSecure ? "https" : "http", kHost, server.bind_to_any_port(kHost));
    m_state->thread = std::jthread([&server] { server.listen_after_bind(); });
    // httplib's `stop` does nothing until the server runs. Without this wait, a quick destruction
    // could miss it and then join the thread forever.
    waitForNetwork([] {}, [&] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    // Makes the listening call return, which lets the thread be joined when `m_state` goes.
    m_state->server->stop();
}

std::string LoopbackServer::url(const std::string& path) const {
    return m_state->origin + path;
}

const std::string& LoopbackServer::certificate() const {
    return m_state->certificate;
}

void LoopbackServer::replyWith(Reply reply) {
    setHandler([reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::setHandler(Handler handler) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->handler = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

void waitForNetwork(const std::function<void()>& step, const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!isDone()) {
        // A failure returns from this function only, so the caller goes on with the condition
        // unmet.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "The network did not answer";
        step();
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace Testing
