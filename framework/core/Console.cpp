/*
 * Filters log lines by the settings in force and hands those that pass to the engine's log, on a
 * route chosen by level. Formatted lines pass the level check before their text is built, then go
 * through the plain path, which adds the prefix.
 */
#include "framework/core/Console.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Zumbrel::Console {

namespace {

const Settings& settingsInForce() {
    static const Settings defaults;
    return Runtime::exists() ? settings() : defaults;
}

LogRoute routeOf(eLevel level) {
    // Levels fall into ranges: Fatal (100) and Error (200) share the error route, and Info (400)
    // takes the plain one.
    if (level <= eLevel::Error)
        return LogRoute::Error;
    return level == eLevel::Warn ? LogRoute::Warning : LogRoute::Plain;
}

} // namespace

Settings& settings() {
    return Runtime::singleton<Settings>();
}

void setLevel(IntKey level) {
    settings().level = level;
}

bool isActive(eLevel checkLevel) {
    const Settings& current = settingsInForce();
    return current.active && current.level >= static_cast<int>(checkLevel);
}

// Logging never throws and never ends the game: a line that cannot be built or written is dropped.
void Detail::write(eLevel level, std::string_view message) noexcept {
    try {
        if (isActive(level))
            writeLog(routeOf(level), fmt::format("{}{}", settingsInForce().prefix, message));
    } catch (...) {
    }
}

void Detail::writeFormatted(eLevel level, std::string_view lead, fmt::string_view format,
                            fmt::format_args args) noexcept {
    try {
        if (isActive(level))
            write(level, std::string(lead) + fmt::vformat(format, args));
    } catch (...) {
    }
}

bool assertThat(bool condition) {
    if (!condition)
        error("Assertion failed:");
    return condition;
}

void exception(const std::exception& e) {
    // The level plays no part in this check: at level 100 the error line, at 200, is dropped, but
    // the exception route still gets its record.
    if (!settingsInForce().active)
        return;
    error("exception: {0}", e.what());
    writeLog(LogRoute::Exception, e.what());
}

} // namespace Zumbrel::Console
