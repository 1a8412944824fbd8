/*
 * Maps protocol ids to functions that build the matching reply from JSON.
 */
#include "framework/net/RealProtocolParser.h"

#include "framework/core/Console.h"

namespace Zumbrel {

void RealProtocolParser::add(int protocol, Parser parser) {
    // `emplace` leaves an existing entry alone, so a duplicate is only logged.
    if (!m_parsers.emplace(protocol, parser).second)
        Console::error("Duplicated RealProtocolPasert {0}", protocol);
}

std::unique_ptr<S2C> RealProtocolParser::fromJson(int protocol, std::string_view json) const {
    const auto parser = m_parsers.find(protocol);
    return parser == m_parsers.end() ? nullptr : parser->second(json);
}

} // namespace Zumbrel
