#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

/// The time that frames count. Scaled time stands still while the time scale is 0.
class FrameTime {
public:
    static constexpr float kFixedDelta = 0.02f;
    /// One long frame moves scaled time by no more than this, so a stall does not skip the action.
    static constexpr float kLongestScaledFrame = 1.0f / 3;

    float delta() const { return m_delta; }
    float unscaledDelta() const { return m_unscaledDelta; }
    double elapsed() const { return m_elapsed; }
    double unscaledElapsed() const { return m_unscaledElapsed; }
    std::uint64_t frame() const { return m_frame; }

    float scale() const { return m_scale; }
    /// Takes effect from the next frame.
    void setScale(float scale) { m_scale = scale; }

    void beginFrame(float realSeconds);

private:
    float m_scale = 1;
    float m_delta = 0;
    float m_unscaledDelta = 0;
    double m_elapsed = 0;
    double m_unscaledElapsed = 0;
    std::uint64_t m_frame = 0;
};

using TimeSpan = std::chrono::microseconds;
/// A moment, the same wherever and in whichever season it is read: two of them always differ by the time that
/// passed between them.
using DateTime = std::chrono::sys_time<TimeSpan>;
/// A date and time as the player's clock shows it. A change to summer time or of time zone moves it, so it is for
/// showing and for days of the calendar, never for measuring.
using LocalTime = std::chrono::local_time<TimeSpan>;

/// The moments that the game reckons with, so that every moment that it stores reads back and the time between any two
/// of them can be counted: the years 1 to 9999. A clock outside them reads as the nearer end.
inline constexpr DateTime kEarliestDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime kLatestDateTime =
    std::chrono::sys_days(std::chrono::year(9999) / 12 / 31) + std::chrono::hours(24) - std::chrono::seconds(1);
/// The moment in that range nearest to `time`.
DateTime withinRange(DateTime time);
/// The machine's clock, given as whole seconds and nanoseconds since 1970, within that range. A count of seconds too
/// large for a count of nanoseconds does not wrap.
DateTime fromSystemClock(std::int64_t seconds, long nanoseconds);

/// The moment as the player's clock shows it, by the machine's time zone.
LocalTime toLocal(DateTime time);
/// How far the player's clock is ahead of universal time at that moment.
std::chrono::seconds utcOffset(DateTime time);
/// The moment at which the player's clock shows `time`. An hour that the clock goes through twice gives one of its
/// two moments; an hour that the clock skips gives the moment as far after the skip as `time` is after its start.
DateTime fromLocal(LocalTime time);

/// The date and time of day: the machine's, or a virtual one that moves with the frames.
class WallClock {
public:
    /// Within the range above.
    DateTime now() const;

    /// Leaves the machine's clock for a virtual one that shows `time`, or the nearer end of the range.
    void set(DateTime time);
    /// The same, at the moment the player's clock shows `time`.
    void set(LocalTime time) { set(fromLocal(time)); }
    /// Moves a virtual clock; the machine's clock moves by itself.
    void advance(TimeSpan span);

private:
    std::optional<DateTime> m_virtualNow;
};

FrameTime& frameTime();
WallClock& wallClock();

} // namespace Engine
