#pragma once

#include "engine/scene/Component.h"
#include "framework/core/IntKey.h"
#include "game/club/scheduler/Scheduler.h"
#include "game/data/eScheduler.h"

#include <chrono>
#include <memory>
#include <span>
#include <vector>

namespace Glimmerstep {

/// One `Scheduler` for each kind of work, all advanced once a frame. Naming a kind or a key that has no work does
/// nothing, and gives null or 0.
class SchedulerManager : public Component {
public:
    struct Entry {
        eScheduler type;
        std::shared_ptr<Scheduler> scheduler;
    };

    /// Sets time running.
    void Initialize();
    /// Drops every work. Time goes on running for those that are created later.
    void Dispose() { m_scheduler.clear(); }

    /// Creates a work, unless one is running under that kind and key.
    void CreateScheduler(eScheduler type, IntKey workKey, DateTime start, std::chrono::seconds interval,
                         ScheduleWork::OnReach onReachTime, bool loop = false);
    void EndScheduleWork(eScheduler type, IntKey workKey) { forward(type, &Scheduler::EndScheduleWork, workKey); }
    void RemoveScheduleWork(eScheduler type, IntKey workKey) { forward(type, &Scheduler::RemoveScheduleWork, workKey); }
    void RemoveScheduler(eScheduler type);

    Scheduler* GetScheduler(eScheduler type) const { return share(type).get(); }
    /// An ended work is found until the next frame.
    ScheduleWork* GetScheduleWork(eScheduler type, IntKey workKey) const;
    int GetSchedulerCount() const { return static_cast<int>(m_scheduler.size()); }
    int GetScheduleWorkCount(eScheduler type) const;
    int getAllScheduleWorkCount() const;
    std::span<const Entry> GetSchedulerEnumerator() const { return m_scheduler; }

    /// For the works that the kind has now; later ones start at speed 1.
    void SetSpeed(eScheduler type, float speed);
    void SetSpeed(eScheduler type, IntKey workKey, float speed);

    // Time away is credited in two steps: the `Work` operations pay it out, then the `Time` ones count on from now.
    void SyncAllSchedulerWorks() { forEachScheduler(&Scheduler::SyncScheduleWorks); }
    void SyncSchedulerWorks(eScheduler type) { forward(type, &Scheduler::SyncScheduleWorks); }
    void SyncScheduleWork(eScheduler type, IntKey workKey) { forward(type, &Scheduler::SyncScheduleWork, workKey); }
    void SyncAllSchedulerTimes() { forEachScheduler(&Scheduler::SyncScheduleTimes); }
    void SyncSchedulerTimes(eScheduler type) { forward(type, &Scheduler::SyncScheduleTimes); }
    void SyncScheduleTime(eScheduler type, IntKey workKey) { forward(type, &Scheduler::SyncScheduleTime, workKey); }

private:
    /// Hands the step to the kind's scheduler, if it has one. The scheduler is held for a callback that removes it.
    template <class... Params, class... Args>
    void forward(eScheduler type, void (Scheduler::*step)(Params...), Args... args) {
        if (const std::shared_ptr<Scheduler> scheduler = share(type))
            ((*scheduler).*step)(args...);
    }
    Routine CoUpdate();
    std::shared_ptr<Scheduler> share(eScheduler type) const;
    void forEachScheduler(void (Scheduler::*step)());

    std::vector<Entry> m_scheduler;
    RoutineHandle m_coUpdate;
};

} // namespace Glimmerstep
