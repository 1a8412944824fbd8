#pragma once

#include "framework/net/Packet.h"

#include <map>

namespace Zumbrel {

/// Knows which reply class belongs to each protocol.
class RealProtocolParser {
public:
    /// A second parser for one protocol is an error, and the first stays.
    template <std::derived_from<S2C> T>
    void addParser(int protocol) {
        add(protocol,
            [](std::string_view json) -> std::unique_ptr<S2C> { return std::make_unique<T>(readPacket<T>(json)); });
    }

    /// Null for a protocol without a parser. Throws Json::Error.
    std::unique_ptr<S2C> fromJson(int protocol, std::string_view json) const;

private:
    using Parser = std::unique_ptr<S2C> (*)(std::string_view json);

    void add(int protocol, Parser parser);

    std::map<int, Parser> m_parsers;
};

} // namespace Zumbrel
