#include "framework/net/VirtualServer.h"

#include "engine/core/Runtime.h"
#include "framework/core/Console.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

namespace Zumbrel {

void VirtualServer::initialize(const std::optional<Crypt>& crypt) {
    setCrypt(crypt);
    createDBs();
    addProtocols();
}

void VirtualServer::process(int protocolType, const std::string& packet, Component& host, ReplyCallback callback) {
    Server::process(protocolType, packet, host, callback);
    Protocol* protocol = getProtocol(protocolType);
    if (!protocol)
        return Console::error("Failed VirtualServer.update(), {0} protocol don't exist", protocolType);

    std::unique_ptr<S2C> reply;
    try {
        reply = protocol->process(packet);
    } catch (...) {
        clearUpdateDB(); // Or the next request that succeeds would store this one's half-done work.
        throw;
    }

    if (reply->isSuccess()) {
        updateDB();
    } else {
        clearUpdateDB();
        outputError(reply->error);
    }
    Console::debug("Response {0}", toJson(*reply));
    if (callback)
        callback(reply.get());
}

void VirtualServer::addProtocol(int protocolType, std::unique_ptr<Protocol> protocol) {
    if (!m_protocols.emplace(protocolType, std::move(protocol)).second)
        Console::error("Failed addProtocol(), {0} protocol exist", protocolType);
}

Protocol* VirtualServer::getProtocol(int protocolType) const {
    const auto found = m_protocols.find(protocolType);
    return found == m_protocols.end() ? nullptr : found->second.get();
}

void VirtualServer::setPreference(const IVirtualDB& record) {
    setPreference(record.getName(), Json::write(record, Json::eStyle::Indented));
    platform().preferences().flush();
}

std::string VirtualServer::getPreference(const std::string& name) const {
    return platform().preferences().getString(name);
}

void VirtualServer::setPreference(const std::string& name, std::string value) {
    platform().preferences().setString(name, std::move(value));
}

void VirtualServer::addUpdateDB(std::shared_ptr<const IVirtualDB> record) {
    m_updateDbs.emplace(record->getName(), record);
}

void VirtualServer::updateDB() {
    for (const auto& [name, record] : m_updateDbs)
        setPreference(*record);
    clearUpdateDB();
}

void VirtualServer::outputDB(const std::string& dbName) const {
    if (requireDB(dbName))
        Console::debug("{0} : {1}", dbName, getPreference(dbName));
}

void VirtualServer::deleteDB(const std::string& dbName) {
    if (requireDB(dbName))
        platform().preferences().deleteKey(dbName);
}

bool VirtualServer::hasDB(const std::string& dbName) {
    return platform().preferences().hasKey(dbName);
}

bool VirtualServer::requireDB(const std::string& dbName) {
    const bool exists = hasDB(dbName);
    if (!exists)
        Console::warning("{0} is empty", dbName);
    return exists;
}

} // namespace Zumbrel
