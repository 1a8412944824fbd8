#pragma once

#include "framework/net/RealProtocolParser.h"
#include "framework/net/Server.h"
#include "framework/net/WebFetch.h"

namespace Zumbrel {

/// Posts each request to a web address. Every exchange ends in one call of its callback on the main thread: with the
/// reply, or with `S2C::kTransportError`.
class RealServer : public Server {
public:
    /// The envelope of an enciphered request. Replies come without one.
    struct PacketData {
        std::string data;
        JSON_FIELDS(data)
    };

    /// Longer replies are refused unread.
    static constexpr std::size_t kLongestReply = 1024 * 1024;

    template <std::derived_from<S2C> T>
    void addProtocolParser(int protocol) {
        m_protocolParser.addParser<T>(protocol);
    }

    void process(int protocolType, const std::string& packet, Component& host, ReplyCallback callback) override;
    virtual std::string getUrl() const { return {}; }
    std::string makePacketData(const std::string& packet) const;

protected:
    virtual void recvSuccess(int protocol, std::string text, const ReplyCallback& callback);
    virtual void recvError(int status, const ReplyCallback& callback);
    virtual void recvError(const std::string& error, const ReplyCallback& callback);

    /// Uses the strict transports, for which every status but 200 is a failure.
    bool m_isHttps = false;
    /// Without it a strict exchange blocks the main thread.
    bool m_isHttpsAsync = true;

private:
    struct RequestState {
        int protocolType;
        ReplyCallback callback;
    };

    Platform::HttpRequest createRequest(std::string body) const;
    void processHttp(Platform::HttpRequest request, Component& host, RequestState state);
    void syncProcessHttps(const Platform::HttpRequest& request, const RequestState& state);
    void asyncProcessHttps(Platform::HttpRequest request, RequestState state);
    Routine coWaitForHttp(WebFetch fetch, RequestState state);
    void recvResponse(const Platform::HttpResponse& response, const RequestState& state);

    RealProtocolParser m_protocolParser;
    std::vector<std::shared_ptr<const Platform::HttpTransfer>> m_transfers;
};

} // namespace Zumbrel
