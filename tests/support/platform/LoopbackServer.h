#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real web server on a free local port, for as long as it lives.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string contentType;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
        /// Where a redirection sends the client; none when empty.
        std::string location;
    };
    /// Runs on the server's thread, one call at a time.
    using Handler = std::function<Reply(const Request&)>;
    /// The HTTPS server has a certificate that nobody has vouched for.
    enum class Scheme { Http, UntrustedHttps };

    explicit LoopbackServer(Handler handler = {}, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;
    /// The HTTPS server's certificate as PEM text, for a client that is to trust it after all.
    const std::string& certificate() const;
    /// Answers every request with `reply` from now on, in place of the handler.
    void replyWith(Reply reply);
    void setHandler(Handler handler);
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Calls `step` until `isDone`, leaving real time for the network in between. Fails the test after ten seconds.
void waitForNetwork(const std::function<void()>& step, const std::function<bool()>& isDone);

} // namespace Testing
