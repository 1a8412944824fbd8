#pragma once

#include "engine/core/Time.h"
#include "game/foundation/Glimmerstep.h"

#include <chrono>
#include <functional>

namespace Glimmerstep {

/// One timed job. While the game runs it counts frame time, so a changed clock cannot hurry it; the time that passed
/// on the wall clock counts only when `SyncWork` and `SyncTime` are asked to credit it.
class ScheduleWork {
public:
    /// Receives the number of whole intervals that were reached.
    using OnReach = std::function<void(int count)>;

    ScheduleWork(DateTime start, std::chrono::seconds interval, OnReach onReachWork, bool isLoop = false);

    /// Counts this frame, and fires when the interval is reached.
    void Update();
    /// Begins a new interval now.
    void Reset();
    /// Fires once for all the whole intervals between the start and now, if there are any.
    void SyncWork();
    /// Moves the start to the last interval boundary before now, and counts on from the rest.
    void SyncTime(DateTime startTime);

    DateTime StartTime() const { return m_startTime; }
    DateTime ReachTime() const { return m_startTime + m_intervalTime; }
    TimeSpan IntervalTime() const { return m_intervalTime; }
    TimeSpan ElapsedTime() const { return m_accumulateDeltaTime; }
    TimeSpan RemainingTime() const;

    /// An ended work never fires again, and its scheduler drops it in the next pass.
    bool IsEnd() const { return m_isEnd; }
    void End() { m_isEnd = true; }
    bool IsLoop() const { return m_isLoop; }
    void setIsLoop(bool isLoop) { m_isLoop = isLoop; }
    float Speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    bool Pause() const { return m_pause; }
    void setPause(bool pause) { m_pause = pause; }

private:
    int countIntervalsIn(TimeSpan span) const;
    void Work(int count);

    DateTime m_startTime;
    TimeSpan m_intervalTime;
    TimeSpan m_accumulateDeltaTime{};
    OnReach m_onReachWork;
    float m_speed = 1;
    bool m_isLoop;
    bool m_isEnd = false;
    bool m_pause = false;
};

} // namespace Glimmerstep
