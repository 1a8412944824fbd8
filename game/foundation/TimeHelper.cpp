/*
 * Writes spans of time as text by cutting them down to whole units and taking the remainder for
 * the trailing numbers. The overloads for float seconds first become a TimeSpan, so both kinds
 * share one format.
 */
#include "game/foundation/TimeHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Glimmerstep {
namespace {

namespace chrono = std::chrono;

template <class Unit>
auto whole(TimeSpan time) {
    // Drops the fraction rather than rounding: 119 seconds are 1 whole minute.
    return chrono::duration_cast<Unit>(time).count();
}

TimeSpan toSpan(float timeSec) {
    constexpr float kLongestSeconds = 9e12f; // About the most that a TimeSpan holds.
    // Tested first because clamp lets NaN through, and casting NaN to an integer is undefined.
    // Infinity gives zero too, not the longest span.
    if (!std::isfinite(timeSec))
        return {};
    // Negative seconds become zero, and 59.9 becomes 59.
    return chrono::seconds(static_cast<std::int64_t>(std::clamp(timeSec, 0.0f, kLongestSeconds)));
}

} // namespace

std::string TimeHelper::TimeSpan_DDHH(TimeSpan time) {
    const auto days = whole<chrono::days>(time);
    // 53 hours are 2 days and 5 hours over, so "2 D 5 H".
    const auto hours = whole<chrono::hours>(time) % 24;
    return days >= 1 ? fmt::format("{} D {} H", days, hours) : fmt::format("{} H", hours);
}

std::string TimeHelper::TimeSpan_HHMMSS(TimeSpan time) {
    return fmt::format("{}:{:02}", TimeSpan_HHMM(time), whole<chrono::seconds>(time) % 60);
}

std::string TimeHelper::TimeSpan_HHMMSS(float timeSec) {
    return TimeSpan_HHMMSS(toSpan(timeSec));
}

std::string TimeHelper::TimeSpan_HHMM(TimeSpan time) {
    return fmt::format("{}:{:02}", whole<chrono::hours>(time), whole<chrono::minutes>(time) % 60);
}

std::string TimeHelper::TimeSpan_HHMM(float timeSec) {
    return TimeSpan_HHMM(toSpan(timeSec));
}

std::string TimeHelper::TimeSpan_MMSS(TimeSpan time) {
    return fmt::format("{}:{:02}", whole<chrono::minutes>(time), whole<chrono::seconds>(time) % 60);
}

std::string TimeHelper::TimeSpan_MMSS(float timeSec) {
    return TimeSpan_MMSS(toSpan(timeSec));
}

std::string TimeHelper::TimeSpan_MMSS_00(float timeSec) {
    // Pads on the left with zeros to five characters: "2:05" becomes "02:05", while "125:09" is
    // already longer and stays whole.
    return fmt::format("{:0>5}", TimeSpan_MMSS(timeSec));
}

} // namespace Glimmerstep
