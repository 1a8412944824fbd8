#pragma once

#include "framework/net/RealServer.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The transport to the friend-ranking server named in the settings. The shipped game does not register one.
class GameRealServer : public RealServer {
public:
    void initialize(const std::optional<Crypt>& crypt) override;
    void preprocessPacket(C2S& c2s) override;
    bool isValidPacket(const C2S& c2s) const override;
    std::string getUrl() const override;

    /// A random id that is made once and kept on this device.
    static std::string getDeviceId();

private:
    void recvSuccess(int protocol, std::string text, const ReplyCallback& callback) override;

    std::string m_uuid;
};

} // namespace Glimmerstep
