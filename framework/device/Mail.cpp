#include "framework/device/Mail.h"

#include "framework/device/ApplicationHelper.h"

#include <fmt/format.h>

namespace Zumbrel::Mail {

namespace {

bool isControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7f;
}

std::string escape(std::string_view text, std::string_view reserved) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte > '~' || reserved.find(character) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += character;
    }
    return escaped;
}

/// Line breaks are dropped: the mail program would decode escaped ones into the "To" header.
std::string escapeAddress(std::string_view address) {
    std::string oneLine(address);
    std::erase_if(oneLine, isControl);
    return escape(oneLine, "?&=#%");
}

} // namespace

void send(std::string_view mailto, std::string_view subject, std::string_view body) {
    ApplicationHelper::openUrl(
        fmt::format("mailto:{}?subject={}&body={}", escapeAddress(mailto), escapeUrl(subject), escapeUrl(body)));
}

std::string escapeUrl(std::string_view text) {
    return escape(text, R"(@&;:<>=?'/\!#%+$,{}|^[]"`)");
}

} // namespace Zumbrel::Mail
