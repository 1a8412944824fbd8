#pragma once

#include "game/club/scheduler/ScheduleWork.h"

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Glimmerstep {

/// The timed works of one kind, by key, in the order they were created. A work's callback may change any of them.
class Scheduler {
public:
    struct Entry {
        int key;
        /// Shared, so that a work outlives a callback that removes it.
        std::shared_ptr<ScheduleWork> work;
    };

    /// Leaves a running work of that key untouched, and replaces one that has ended.
    void CreateScheduleWork(int key, DateTime start, std::chrono::seconds interval, ScheduleWork::OnReach onReachTime,
                            bool loop = false);
    /// Null when there is none. An ended work is found until the next pass.
    ScheduleWork* GetScheduleWork(int key) const { return share(key).get(); }
    int GetScheduleWorkCount() const { return static_cast<int>(m_scheduleWorks.size()); }
    std::span<const Entry> GetScheduleEnumerator() const { return m_scheduleWorks; }

    // A key that has no work is ignored.
    void EndScheduleWork(int key);
    void RemoveScheduleWork(int key);
    void SyncScheduleWork(int key);
    void SyncScheduleTime(int key);

    /// One pass: drops the works that have ended and advances the others.
    void Update();
    void SyncScheduleWorks();
    void SyncScheduleTimes();
    void Dispose() { m_scheduleWorks.clear(); }

private:
    std::shared_ptr<ScheduleWork> share(int key) const;
    void forEachWork(void (ScheduleWork::*step)());

    std::vector<Entry> m_scheduleWorks;
};

} // namespace Glimmerstep
