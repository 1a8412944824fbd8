/*
 * Holds the works of one kind in a vector searched by key, with at most one entry per key. Ending
 * a work only marks it, and the next `Update` erases it. Callbacks may change the list in the
 * middle of a pass, so a work is held by a shared pointer while it runs.
 */
#include "game/club/scheduler/Scheduler.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace Glimmerstep {

void Scheduler::CreateScheduleWork(int key, DateTime start, std::chrono::seconds interval,
                                   ScheduleWork::OnReach onReachTime, bool loop) {
    const auto found = std::ranges::find(m_scheduleWorks, key, &Entry::key);
    if (found != m_scheduleWorks.end() && !found->work->IsEnd())
        return;
    auto work = std::make_shared<ScheduleWork>(start, interval, std::move(onReachTime), loop);
    // Replacing in place keeps the key unique and its position in the order.
    if (found != m_scheduleWorks.end())
        found->work = std::move(work);
    else
        m_scheduleWorks.push_back({key, std::move(work)});
}

void Scheduler::EndScheduleWork(int key) {
    if (const auto work = share(key))
        work->End();
}

void Scheduler::RemoveScheduleWork(int key) {
    std::erase_if(m_scheduleWorks, [key](const Entry& entry) { return entry.key == key; });
}

void Scheduler::SyncScheduleWork(int key) {
    if (const auto work = share(key))
        work->SyncWork();
}

void Scheduler::SyncScheduleTime(int key) {
    if (const auto work = share(key))
        work->SyncTime(work->StartTime());
}

void Scheduler::Update() {
    // Erasing comes first, so a work that ends during this pass can still be found until the next
    // one.
    std::erase_if(m_scheduleWorks, [](const Entry& entry) { return entry.work->IsEnd(); });
    forEachWork(&ScheduleWork::Update);
}

void Scheduler::SyncScheduleWorks() {
    forEachWork(&ScheduleWork::SyncWork);
}

void Scheduler::SyncScheduleTimes() {
    // `SyncTime` runs no callback, so the list cannot change during this loop.
    for (const Entry& entry : m_scheduleWorks)
        entry.work->SyncTime(entry.work->StartTime());
}

std::shared_ptr<ScheduleWork> Scheduler::share(int key) const {
    const auto found = std::ranges::find(m_scheduleWorks, key, &Entry::key);
    return found != m_scheduleWorks.end() ? found->work : nullptr;
}

void Scheduler::forEachWork(void (ScheduleWork::*step)()) {
    // By index, because a callback may add or remove works.
    for (std::size_t index = 0; index < m_scheduleWorks.size(); ++index) {
        // The copy keeps the work alive if its callback removes it or makes the vector reallocate.
        const std::shared_ptr<ScheduleWork> work = m_scheduleWorks[index].work;
        logExceptions([&] { (*work.*step)(); });
    }
}

} // namespace Glimmerstep
