/*
 * Runs the game with no window on a throwaway folder. Each boot builds the services, starts the
 * runtime on them and drives the game to the login screen; teardown stops the runtime before it
 * frees the services. The folder, the seed counter and the logged errors outlive a restart, while
 * the services and the runtime do not.
 */
#include "tools/autoplay/Session.h"

#include "framework/core/Console.h"
#include "game/foundation/settings/DebugSettings.h"
#include "platform/Services.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace Glimmerstep::Autoplay {

namespace {

std::filesystem::path makeScratchFolder() {
    // mkdtemp writes the real name over the six X's in place, so the string must be writable and
    // is itself the result.
    std::string path = std::filesystem::temp_directory_path() / "glimmerstep-autoplay-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
    return path;
}

} // namespace

Session::Session(std::uint64_t seed, std::string locale, MakeParts makeParts, std::function<void()> started)
    : GameDriver(static_cast<Driver&>(*this)), m_folder(makeScratchFolder()), m_locale(std::move(locale)), m_seed(seed),
      m_makeParts(std::move(makeParts)), m_started(std::move(started)) {
    boot(defaultStartTime());
}

Session::~Session() {
    stopRuntime();
    m_services.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void Session::boot(DateTime now) {
    const auto noteError = [this](LogRoute route, std::string_view line) {
        if (route == LogRoute::Error || route == LogRoute::Exception)
            m_errors.emplace_back(line);
    };
    m_services = std::make_unique<Platform::Services>(
        m_makeParts({.persistentFolder = m_folder, .locale = m_locale, .opensAddresses = false}));
    // Each boot takes the next seed: a session begun with 5 restarts with 6.
    startRuntime(*m_services, {.seed = m_seed++, .virtualClock = now, .logSink = noteError});
    DebugSettings::instance().isDebug = true;
    DebugSettings::instance().console.level = int(Console::eLevel::Error);
    bootToLogin();
}

void Session::launch() {
    m_started();
    GameDriver::launch();
}

void Session::restart(TimeSpan timeAway) {
    // Read before the runtime stops, because the new run's clock starts at this time plus the time
    // away.
    const DateTime now = wallClock().now();
    stopRuntime();
    m_services.reset();
    boot(now + timeAway);
}

void Session::requireNoErrors() const {
    // An assertion says what failed on the line after its own.
    constexpr std::size_t kLinesShown = 3;
    // Nothing empties the list, so one error keeps failing this check, even after a restart.
    if (!m_errors.empty())
        throw std::runtime_error(
            fmt::format("The game logged: {}",
                        fmt::join(m_errors.begin(), m_errors.begin() + std::min(m_errors.size(), kLinesShown), " / ")));
}

} // namespace Glimmerstep::Autoplay
