#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url; ///< Only http and https addresses are followed.
    Method method = Method::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
    int status = 0; ///< 0 when the exchange failed.
    std::string body;
    std::string error; ///< Why the exchange failed; empty when a whole reply came, whatever its status.
};

/// An exchange under way. Letting go of it abandons the exchange.
struct HttpTransfer {
    bool isDone = false;
    float progress = 0.0f; ///< How much of the reply has come, from 0 to 1.
    HttpResponse response; ///< Complete once `isDone`.
};

/// An HTTP and HTTPS client that checks certificates. Everything it hands out changes only within `update`, on the
/// main thread.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// A longer reply ends the exchange with an error.
    static constexpr std::size_t kLongestReply = 32 << 20;

    virtual ~Http() = default;

    /// Starts an exchange. Watch the transfer, or give a callback: it runs once the exchange is done, provided that
    /// the transfer is still held.
    [[nodiscard]] virtual std::shared_ptr<const HttpTransfer> start(HttpRequest request, Callback onDone = {}) = 0;
    /// Carries out an exchange, blocking until it is over.
    virtual HttpResponse perform(const HttpRequest& request) = 0;

    virtual void update() = 0;
};

} // namespace Platform
