#pragma once

#include <string>
#include <string_view>

/// Opens a prepared letter in the player's mail program.
namespace Zumbrel::Mail {

/// The address stays as it is, except for characters with which it could add a header of its own.
void send(std::string_view mailto, std::string_view subject, std::string_view body);
/// Percent-encodes the bytes that mean something in an address, spaces included.
std::string escapeUrl(std::string_view text);

} // namespace Zumbrel::Mail
