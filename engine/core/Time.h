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
/// A date and time on the player's own clock.
using DateTime = std::chrono::local_time<TimeSpan>;

/// The date and time of day: the machine's, or a virtual one that moves with the frames.
class WallClock {
public:
    DateTime now() const;

    /// Leaves the machine's clock for a virtual one that shows `time`.
    void set(DateTime time) { m_virtualNow = time; }
    /// Moves a virtual clock; the machine's clock moves by itself.
    void advance(TimeSpan span);

private:
    std::optional<DateTime> m_virtualNow;
};

FrameTime& frameTime();
WallClock& wallClock();

} // namespace Engine
