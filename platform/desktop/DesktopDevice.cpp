#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>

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

} // namespace

DesktopDevice::DesktopDevice(const std::string& locale, bool opensAddresses)
    : m_locale(toIcuLocale(locale.empty() ? environmentLocale() : locale)), m_opensAddresses(opensAddresses) {}

bool DesktopDevice::openUrl(const std::string& url) {
    // Requiring a scheme also keeps the address from being read as an option.
    if (std::ranges::none_of(kOpenableSchemes, [&](const char* scheme) { return url.starts_with(scheme); }))
        return false;
    if (!m_opensAddresses)
        return true;
    std::erase_if(m_openers, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    // What the opener says of the browsers it tries is not the game's to print.
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    // The game lets writes to a closed pipe fail; the opener and the browser it starts expect the usual signal.
    posix_spawnattr_t usualSignals;
    ::posix_spawnattr_init(&usualSignals);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&usualSignals, &pipeSignal);
    ::posix_spawnattr_setflags(&usualSignals, POSIX_SPAWN_SETSIGDEF);
    pid_t opener = 0;
    const int spawned = ::posix_spawnp(&opener, program.c_str(), &quiet, &usualSignals, arguments.data(), environ);
    ::posix_spawnattr_destroy(&usualSignals);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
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
