#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Zumbrel.h"
#include "framework/net/Packet.h"

#include <optional>
#include <string>

namespace Zumbrel {

/// Something that answers requests, on this device or elsewhere.
class Server {
public:
    /// Base64 texts, as `AES` takes them.
    struct Crypt {
        std::string iv;
        std::string key;
    };

    virtual ~Server() = default;

    virtual void initialize(const std::optional<Crypt>& crypt) { setCrypt(crypt); }
    void setCrypt(const std::optional<Crypt>& crypt);
    virtual void Dispose() {}
    virtual void deleteAllDB() {}

    /// Stamps the fields that all requests to this server share.
    virtual void preprocessPacket(C2S&) {}
    /// Logs the reason when it refuses.
    virtual bool isValidPacket(const C2S& c2s) const;
    /// Starts the exchange of one request, given as JSON. Routines run on `host`, which must not outlive the server.
    virtual void process(int protocolType, const std::string& packet, Component& host, ReplyCallback callback);

    template <class T>
    T fromJson(std::string_view packet) const {
        return readPacket<T>(packet);
    }
    virtual std::string toJson(const Packet& packet) const { return Json::write(packet); }
    virtual void outputError(int error) const;

    /// Both give an empty text on any failure.
    std::string encrypt(std::string_view text) const;
    std::string decrypt(std::string_view text) const;

protected:
    /// Payloads are enciphered.
    bool m_isCrypt = false;

private:
    Crypt m_crypt;
};

} // namespace Zumbrel
