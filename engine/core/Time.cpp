#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

namespace Engine {

void FrameTime::beginFrame(float realSeconds) {
    m_unscaledDelta = realSeconds;
    m_delta = std::min(realSeconds, kLongestScaledFrame) * m_scale;
    m_unscaledElapsed += m_unscaledDelta;
    m_elapsed += m_delta;
    ++m_frame;
}

DateTime WallClock::now() const {
    using namespace std::chrono;
    if (m_virtualNow)
        return *m_virtualNow;
    const system_clock::time_point utc = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    return DateTime(duration_cast<TimeSpan>(utc.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

void WallClock::advance(TimeSpan span) {
    if (m_virtualNow)
        *m_virtualNow += span;
}

} // namespace Engine
