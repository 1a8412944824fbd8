#include "game/club/scheduler/ScheduleWork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace Glimmerstep {
namespace {

/// A stall, or the first frame back from the background, counts for no more than this.
constexpr float kLongestFrame = 0.2f;

TimeSpan toWholeMilliseconds(float seconds) {
    return std::chrono::milliseconds(std::lround(seconds * 1000.0));
}

} // namespace

ScheduleWork::ScheduleWork(DateTime start, std::chrono::seconds interval, OnReach onReachWork, bool isLoop)
    : m_startTime(start), m_intervalTime(interval), m_onReachWork(std::move(onReachWork)), m_isLoop(isLoop) {}

void ScheduleWork::Update() {
    if (m_pause || m_isEnd)
        return;
    const float frame = std::clamp(frameTime().unscaledDelta(), 0.0f, kLongestFrame);
    m_accumulateDeltaTime += toWholeMilliseconds(frame * m_speed);
    if (m_accumulateDeltaTime < m_intervalTime)
        return;
    const int count = countIntervalsIn(m_accumulateDeltaTime);
    // A loop starts over before its work runs, so that the work sees, and can store, the start of the next wait.
    if (m_isLoop)
        Reset();
    Work(count);
}

void ScheduleWork::Reset() {
    m_startTime = wallClock().now();
    m_accumulateDeltaTime = {};
}

void ScheduleWork::SyncWork() {
    const int count = countIntervalsIn(wallClock().now() - m_startTime);
    if (count > 0 && !m_isEnd)
        Work(count);
}

void ScheduleWork::SyncTime(DateTime startTime) {
    const DateTime now = wallClock().now();
    m_startTime = std::min(startTime, now);
    if (m_intervalTime <= TimeSpan::zero())
        return;
    m_accumulateDeltaTime = (now - m_startTime) % m_intervalTime;
    m_startTime = now - m_accumulateDeltaTime;
}

TimeSpan ScheduleWork::RemainingTime() const {
    return std::max(m_intervalTime - m_accumulateDeltaTime, TimeSpan::zero());
}

int ScheduleWork::countIntervalsIn(TimeSpan span) const {
    if (span <= TimeSpan::zero())
        return 0;
    if (m_intervalTime <= TimeSpan::zero())
        return 1;
    return static_cast<int>(std::min<std::int64_t>(span / m_intervalTime, std::numeric_limits<int>::max()));
}

void ScheduleWork::Work(int count) {
    m_isEnd = !m_isLoop;
    if (m_onReachWork)
        m_onReachWork(count);
}

} // namespace Glimmerstep
