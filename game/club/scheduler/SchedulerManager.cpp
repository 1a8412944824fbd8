/*
 * Drives the schedulers of all kinds from a single routine that runs one pass per frame. A kind's
 * scheduler is made when its first work is created, and stays, even when empty, until it is
 * removed or everything is disposed of.
 */
#include "game/club/scheduler/SchedulerManager.h"

#include <algorithm>
#include <utility>

namespace Glimmerstep {

void SchedulerManager::Initialize() {
    // A second routine would count every frame twice.
    if (!m_coUpdate.isRunning())
        m_coUpdate = startRoutine(CoUpdate());
}

Routine SchedulerManager::CoUpdate() {
    while (true) {
        forEachScheduler(&Scheduler::Update);
        co_await nextFrame();
    }
}

void SchedulerManager::CreateScheduler(eScheduler type, IntKey workKey, DateTime start, std::chrono::seconds interval,
                                       ScheduleWork::OnReach onReachTime, bool loop) {
    // The entry must exist before the lookup below, which would otherwise give null.
    if (!GetScheduler(type))
        m_scheduler.push_back({type, std::make_shared<Scheduler>()});
    GetScheduler(type)->CreateScheduleWork(workKey, start, interval, std::move(onReachTime), loop);
}

void SchedulerManager::RemoveScheduler(eScheduler type) {
    // Its works go with it, without their callbacks being run.
    std::erase_if(m_scheduler, [type](const Entry& entry) { return entry.type == type; });
}

ScheduleWork* SchedulerManager::GetScheduleWork(eScheduler type, IntKey workKey) const {
    const Scheduler* scheduler = GetScheduler(type);
    // The pointer does not own the work, so do not keep it beyond the current frame.
    return scheduler ? scheduler->GetScheduleWork(workKey) : nullptr;
}

int SchedulerManager::GetScheduleWorkCount(eScheduler type) const {
    const Scheduler* scheduler = GetScheduler(type);
    return scheduler ? scheduler->GetScheduleWorkCount() : 0;
}

int SchedulerManager::getAllScheduleWorkCount() const {
    int count = 0;
    for (const Entry& entry : m_scheduler)
        count += entry.scheduler->GetScheduleWorkCount();
    return count;
}

void SchedulerManager::SetSpeed(eScheduler type, float speed) {
    const Scheduler* scheduler = GetScheduler(type);
    if (!scheduler)
        return;
    // Affects only frames still to come: with 4 of 10 seconds counted, speed 2 leaves 3 real
    // seconds.
    for (const auto& [key, work] : scheduler->GetScheduleEnumerator())
        work->setSpeed(speed);
}

void SchedulerManager::SetSpeed(eScheduler type, IntKey workKey, float speed) {
    if (ScheduleWork* work = GetScheduleWork(type, workKey))
        work->setSpeed(speed);
}

// Hands out a shared pointer so that callers can hold the scheduler while callbacks run.
std::shared_ptr<Scheduler> SchedulerManager::share(eScheduler type) const {
    const auto found = std::ranges::find(m_scheduler, type, &Entry::type);
    return found != m_scheduler.end() ? found->scheduler : nullptr;
}

void SchedulerManager::forEachScheduler(void (Scheduler::*step)()) {
    // A work's callback may add or remove kinds, its own included.
    for (std::size_t index = 0; index < m_scheduler.size(); ++index) {
        // Held for the whole pass, since a callback may erase the entry.
        const std::shared_ptr<Scheduler> scheduler = m_scheduler[index].scheduler;
        (*scheduler.*step)();
    }
}

} // namespace Glimmerstep
