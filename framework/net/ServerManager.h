#pragma once

#include "framework/core/SceneSingleton.h"
#include "framework/net/Server.h"

#include <deque>
#include <map>

namespace Zumbrel {

/// Servers by type, and the requests that wait to be sent to them.
class RequestQueue : public Component {
public:
    enum class eType { Virtual = 1, Real = 2 };

    struct Request {
        int protocol;
        std::string packet;
        eType serverType;
        ReplyCallback callback;
    };

    virtual void initialize() {}

    /// A second server of one type is an error, and the first stays.
    template <std::derived_from<Server> S>
    void createServer(eType type, const std::optional<Server::Crypt>& crypt = std::nullopt) {
        if (isFree(type))
            addServer(type, std::make_unique<S>(), crypt);
    }
    template <std::derived_from<Server> S = Server>
    S* getServer(eType type) const {
        return dynamic_cast<S*>(findServer(type));
    }
    void deleteAllDB();

    /// Lets the server stamp the packet, and queues it. False when it was dropped: the callback will then never run.
    virtual bool request(eType serverType, C2S& c2s, ReplyCallback callback);

    /// Sends one request a frame, in order. Replies may come in any order.
    void onFrame() override;

private:
    bool isFree(eType type) const;
    void addServer(eType type, std::unique_ptr<Server> server, const std::optional<Server::Crypt>& crypt);
    Server* findServer(eType type) const;

    std::deque<Request> m_requests;
    std::map<eType, std::unique_ptr<Server>> m_servers;
};

/// The base of a game's server manager `T`.
template <class T>
using ServerManager = SceneSingleton<T, RequestQueue>;

} // namespace Zumbrel
