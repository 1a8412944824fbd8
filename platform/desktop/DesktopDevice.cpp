#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace Platform {

namespace {

constexpr const char* kFallbackLocale = "en_US";
constexpr std::array kOpenableSchemes{"https://", "http://", "mailto:", "file://"};

std::string environmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

/// Turns a POSIX name such as "de_DE.UTF-8@euro" into "de_DE".
std::string toIcuLocale(const std::string& posixName) {
    const std::string name = posixName.substr(0, posixName.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX" ? kFallbackLocale : name;
}

bool leadsToANetwork(const ifaddrs& interface) {
    const bool hasAddress =
        interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

} // namespace

DesktopDevice::DesktopDevice(const std::string& locale)
    : m_locale(toIcuLocale(locale.empty() ? environmentLocale() : locale)) {}

bool DesktopDevice::isInternetReachable() const {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (leadsToANetwork(*interface))
            return true;
    }
    return false;
}

bool DesktopDevice::openUrl(const std::string& url) {
    // Requiring a scheme also keeps the address from being read as an option.
    if (std::ranges::none_of(kOpenableSchemes, [&](const char* scheme) { return url.starts_with(scheme); }))
        return false;
    std::erase_if(m_openers, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (::posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    m_openers.push_back(opener);
    return true;
}

void DesktopDevice::setKeepAwake(bool keepAwake) {
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace Platform
