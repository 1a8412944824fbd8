/*
 * Puts wrappers around the real device and HTTP client that consult one shared `Network` at each
 * call, so flipping `isUp` takes effect without installing anything again. While it is down, a
 * blocking request fails at once, and a started one is queued and fails during the next `update`,
 * by way of its callback.
 */
#include "tools/autoplay/Network.h"

#include "platform/Device.h"
#include "platform/Http.h"

#include <utility>
#include <vector>

namespace Glimmerstep::Autoplay {

namespace {

using namespace Platform;

class ReachableDevice final : public Device {
public:
    ReachableDevice(const Network& network, std::unique_ptr<Device> real)
        : m_network(network), m_real(std::move(real)) {}

    std::string locale() const override { return m_real->locale(); }
    bool isInternetReachable() const override { return m_network.isUp && m_real->isInternetReachable(); }
    bool openUrl(const std::string& url) override { return m_real->openUrl(url); }
    void setKeepAwake(bool keepAwake) override { m_real->setKeepAwake(keepAwake); }

private:
    const Network& m_network;
    std::unique_ptr<Device> m_real;
};

class ReachableHttp final : public Http {
public:
    ReachableHttp(const Network& network, std::unique_ptr<Http> real) : m_network(network), m_real(std::move(real)) {}

    std::shared_ptr<const HttpTransfer> start(HttpRequest request, Callback onDone) override {
        if (m_network.isUp)
            return m_real->start(std::move(request), std::move(onDone));
        auto transfer = std::make_shared<HttpTransfer>();
        // Only the caller keeps the transfer alive. If it lets go before the next update, the
        // exchange is dropped and its callback is not called.
        m_refused.emplace_back(transfer, std::move(onDone));
        return transfer;
    }

    HttpResponse perform(const HttpRequest& request) override {
        return m_network.isUp ? m_real->perform(request) : unreachable();
    }

    /// A refused exchange ends at the next update, as one that finds no route would.
    void update() override {
        m_real->update();
        // The queue is emptied before any callback runs. A callback that starts another request
        // while the network is down thus adds to a fresh queue, not to the one being walked, and
        // that request fails one update later.
        for (const auto& [held, onDone] : std::exchange(m_refused, {})) {
            if (const auto transfer = held.lock()) {
                *transfer = {.isDone = true, .progress = 1, .response = unreachable()};
                if (onDone)
                    onDone(transfer->response);
            }
        }
    }

private:
    static HttpResponse unreachable() { return {.error = "The network is unreachable"}; }

    const Network& m_network;
    std::unique_ptr<Http> m_real;
    std::vector<std::pair<std::weak_ptr<HttpTransfer>, Callback>> m_refused;
};

} // namespace

void Network::intercept(Services::Parts& parts) {
    // Each wrapper owns the real part but only refers to this object, which must therefore outlive
    // `parts` and stay at its address.
    parts.device = std::make_unique<ReachableDevice>(*this, std::move(parts.device));
    parts.http = std::make_unique<ReachableHttp>(*this, std::move(parts.http));
}

} // namespace Glimmerstep::Autoplay
