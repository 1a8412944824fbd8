#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Engine {

/// Puts the player's clock in a time zone of the zone database for as long as it lives, then back where it was.
class PlayersTimeZone {
public:
    explicit PlayersTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ"))
            m_previous = previous;
        set(zone);
    }
    PlayersTimeZone(const PlayersTimeZone&) = delete;
    PlayersTimeZone& operator=(const PlayersTimeZone&) = delete;
    ~PlayersTimeZone() {
        if (m_previous)
            set(m_previous->c_str());
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    static void set(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

    std::optional<std::string> m_previous;
};

} // namespace Engine
