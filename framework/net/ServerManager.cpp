#include "framework/net/ServerManager.h"

#include "framework/core/Console.h"

namespace Zumbrel {

bool RequestQueue::isFree(eType type) const {
    const bool isTaken = m_servers.contains(type);
    if (isTaken)
        Console::error("Duplicated server type {0}", static_cast<int>(type));
    return !isTaken;
}

void RequestQueue::addServer(eType type, std::unique_ptr<Server> server, const std::optional<Server::Crypt>& crypt) {
    server->initialize(crypt);
    m_servers.emplace(type, std::move(server));
}

Server* RequestQueue::findServer(eType type) const {
    const auto found = m_servers.find(type);
    return found == m_servers.end() ? nullptr : found->second.get();
}

void RequestQueue::deleteAllDB() {
    for (const auto& [type, server] : m_servers)
        server->deleteAllDB();
}

bool RequestQueue::request(eType serverType, C2S& c2s, ReplyCallback callback) {
    Console::assertThat(callback != nullptr);
    Server* server = findServer(serverType);
    if (!Console::assertThat(server != nullptr, "Failed request, server is null"))
        return false;

    server->preprocessPacket(c2s);
    if (!server->isValidPacket(c2s))
        return false;
    m_requests.push_back({c2s.pid, server->toJson(c2s), serverType, std::move(callback)});
    Console::debug("Request {0}", m_requests.back().packet);
    return true;
}

void RequestQueue::onFrame() {
    if (m_requests.empty())
        return;
    Request next = std::move(m_requests.front());
    m_requests.pop_front();
    try {
        m_servers.at(next.serverType)->process(next.protocol, next.packet, *this, std::move(next.callback));
    } catch (const std::exception& failure) {
        Console::exception(failure);
    }
}

} // namespace Zumbrel
