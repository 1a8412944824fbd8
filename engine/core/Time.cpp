/*
 * Advances frame time and converts between moments, the player's local time and the machine's
 * clock. Local conversions go through the C library's time zone rules in whole seconds, and
 * fractions are carried around them. `WallClock` reads the system until it is given a virtual
 * time; from then on only `set` and `advance` move it, within the supported range.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace Engine {

void FrameTime::beginFrame(float realSeconds) {
    m_unscaledDelta = realSeconds;
    // A frame of 2 s at scale 0.5 adds 1/6 s of scaled time but the full 2 s of unscaled time.
    m_delta = std::min(realSeconds, kLongestScaledFrame) * m_scale;
    m_unscaledElapsed += m_unscaledDelta;
    m_elapsed += m_delta;
    ++m_frame;
}

std::chrono::seconds utcOffset(DateTime time) {
    // Rounds down, also before 1970: -0.5 s becomes -1, where a plain cast would give 0.
    const std::time_t wholeSeconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm local{};
    if (!localtime_r(&wholeSeconds, &local))
        return {};
    return std::chrono::seconds(local.tm_gmtoff);
}

LocalTime toLocal(DateTime time) {
    return LocalTime(time.time_since_epoch() + utcOffset(time));
}

DateTime fromLocal(LocalTime time) {
    using namespace std::chrono;
    const local_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<TimeSpan> clock(time - day);
    std::tm local{};
    // `tm` counts years from 1900 and months from 0, so March 2024 is 124 and 2.
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = static_cast<int>(clock.hours().count());
    local.tm_min = static_cast<int>(clock.minutes().count());
    local.tm_sec = static_cast<int>(clock.seconds().count());
    local.tm_isdst = -1; // Let the time zone's rules say whether summer time holds then.
    // -1 is also the valid result for the last second before 1970, so `errno` has to tell a
    // failure apart.
    errno = 0;
    const std::time_t wholeSeconds = std::mktime(&local);
    if (wholeSeconds == -1 && errno != 0) // Beyond what the machine's clock can show: take no offset.
        return DateTime(time.time_since_epoch());
    // `tm` holds no fraction of a second, so it is added back here.
    return DateTime(seconds(wholeSeconds)) + clock.subseconds();
}

DateTime withinRange(DateTime time) {
    return std::clamp(time, kEarliestDateTime, kLatestDateTime);
}

DateTime fromSystemClock(std::int64_t seconds, long nanoseconds) {
    using namespace std::chrono;
    // Clamped while still in seconds: the clock's own count of nanoseconds runs out in 2262.
    const std::int64_t earliest = floor<std::chrono::seconds>(kEarliestDateTime).time_since_epoch().count();
    const std::int64_t latest = floor<std::chrono::seconds>(kLatestDateTime).time_since_epoch().count();
    if (seconds < earliest || seconds > latest)
        return seconds < earliest ? kEarliestDateTime : kLatestDateTime;
    return DateTime(std::chrono::seconds(seconds)) + floor<TimeSpan>(std::chrono::nanoseconds(nanoseconds));
}

DateTime WallClock::now() const {
    if (m_virtualNow)
        return *m_virtualNow;
    timespec clock{};
    ::clock_gettime(CLOCK_REALTIME, &clock);
    return fromSystemClock(clock.tv_sec, clock.tv_nsec);
}

void WallClock::set(DateTime time) {
    m_virtualNow = withinRange(time);
}

void WallClock::advance(TimeSpan span) {
    // Without a virtual time this does nothing, so `step` can call it every frame.
    if (m_virtualNow)
        *m_virtualNow = withinRange(*m_virtualNow + span);
}

} // namespace Engine
