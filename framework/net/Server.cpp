#include "framework/net/Server.h"

#include "framework/core/Console.h"
#include "framework/tables/AES.h"

namespace Zumbrel {

void Server::setCrypt(const std::optional<Crypt>& crypt) {
    if (crypt)
        m_crypt = *crypt;
}

bool Server::isValidPacket(const C2S& c2s) const {
    if (c2s.pid == 0)
        Console::error("Invalid packet, protocol is zero");
    return c2s.pid != 0;
}

void Server::process(int protocolType, const std::string& packet, Component&, ReplyCallback callback) {
    Console::assertThat(protocolType != 0 && !packet.empty() && callback);
}

void Server::outputError(int error) const {
    Console::error("Protocol error {0}", error);
}

std::string Server::encrypt(std::string_view text) const {
    return AES::Encode(text, m_crypt.iv, m_crypt.key);
}

std::string Server::decrypt(std::string_view text) const {
    return AES::Decode(text, m_crypt.iv, m_crypt.key);
}

} // namespace Zumbrel
