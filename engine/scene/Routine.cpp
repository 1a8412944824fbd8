/*
 * Runs coroutines step by step, one task for each started routine. A task resumes its innermost
 * frame: awaiting another routine puts that one innermost, and its end puts the caller back.
 * Awaiting a wait or a running handle notes a condition in the task, which ends the step. The
 * runner then resumes the task in `resumeDue` or, for waits on the end of the frame, in
 * `resumeAtEndOfFrame`, which also drops the tasks that no longer run.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/RoutineRunner.h"

#include <stdexcept>

namespace Engine {

/// A started routine together with the chain of routines that it is awaiting.
struct RoutineTask {
    enum class Until { Now, NextFrame, Time, UnscaledTime, EndOfFrame, OtherEnds };

    RoutineTask(Component& owner, Routine routine, Routine::Frame frame)
        : root(std::move(routine)), innermost(frame), owner(owner), ownerEpoch(owner.m_routineEpoch) {
        // The promise keeps the task's address, so a task must not move; `start` makes it on the
        // heap.
        frame.promise().task = this;
    }

    // Raising the owner's epoch stops all its earlier tasks without a search. `innermost` is null
    // once the root routine has ended.
    bool isRunning() const { return !isStopped && innermost && owner && owner->m_routineEpoch == ownerEpoch; }

    bool isDue(const FrameTime& time) const {
        // Thirty frames of a sixtieth must count as half a second, however they were rounded.
        constexpr double kRounding = 1e-5;
        // Even a wait of 0 seconds lasts until a later frame.
        const bool isLaterFrame = time.frame() > waitingSinceFrame;
        switch (until) {
        case Until::NextFrame: return isLaterFrame;
        case Until::Time: return isLaterFrame && time.elapsed() + kRounding >= dueTime;
        case Until::UnscaledTime: return isLaterFrame && time.unscaledElapsed() + kRounding >= dueTime;
        // Needs no later frame: if the other task comes earlier in the list and ends in this pass,
        // this one goes on in the same pass.
        case Until::OtherEnds: return !other.isRunning();
        default: return false;
        }
    }

    void waitUntil(Until condition, double time = 0) {
        until = condition;
        dueTime = time;
        waitingSinceFrame = frameTime().frame();
    }

    /// Steps on, into awaited routines and back out of them, until something has to be waited for.
    void resume() {
        until = Until::Now;
        while (until == Until::Now && isRunning()) {
            // Copied because the step may change `innermost` by awaiting another routine, and
            // `done` must be asked of the frame that ran.
            const Routine::Frame frame = innermost;
            frame.resume();
            if (frame.done())
                returnFrom(frame.promise());
        }
    }

    void returnFrom(const Routine::promise_type& ended) {
        innermost = ended.caller;
        // Only the root's exception is logged here. That of an awaited routine stays in its
        // promise until `await_resume` throws it into the caller.
        if (!innermost && ended.exception)
            logExceptions([&] { std::rethrow_exception(ended.exception); });
    }

    Routine root;
    Routine::Frame innermost;
    Ref<Component> owner;
    std::uint32_t ownerEpoch;
    bool isStopped = false;

    Until until = Until::Now;
    double dueTime = 0;
    std::uint64_t waitingSinceFrame = 0;
    RoutineHandle other;
};

bool RoutineHandle::isRunning() const {
    const auto task = m_task.lock();
    return task && task->isRunning();
}

void RoutineHandle::stop() {
    // Only sets a flag: a routine that stops itself still runs on to its next suspension.
    if (const auto task = m_task.lock())
        task->isStopped = true;
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    using Until = RoutineTask::Until;
    switch (wait.kind) {
    case Wait::Kind::Frame: task->waitUntil(Until::NextFrame); break;
    // Counted from the current frame's time, so a late frame is not made up for by the next wait.
    case Wait::Kind::Seconds: task->waitUntil(Until::Time, frameTime().elapsed() + wait.duration); break;
    case Wait::Kind::UnscaledSeconds:
        task->waitUntil(Until::UnscaledTime, frameTime().unscaledElapsed() + wait.duration);
        break;
    case Wait::Kind::EndOfFrame: task->waitUntil(Until::EndOfFrame); break;
    }
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle& other) {
    // For a routine that has already ended, `until` stays `Now` and the loop in `resume` goes
    // straight on.
    if (other.isRunning()) {
        task->other = other;
        task->waitUntil(RoutineTask::Until::OtherEnds);
    }
    return {};
}

Routine::CallAwaiter Routine::promise_type::await_transform(Routine& callee) {
    // A set `task` means that the routine was started or awaited before.
    if (!callee.m_frame || callee.m_frame.promise().task)
        throw std::logic_error("A routine runs only once");
    callee.m_frame.promise().task = task;
    callee.m_frame.promise().caller = Frame::from_promise(*this);
    task->innermost = callee.m_frame;
    CallAwaiter awaiter;
    awaiter.callee = callee.m_frame;
    return awaiter;
}

void Routine::CallAwaiter::await_resume() const {
    if (callee.promise().exception)
        std::rethrow_exception(callee.promise().exception);
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
    // Read before the move below hands the routine over to the task.
    const Routine::Frame frame = routine.m_frame;
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine), frame);
    m_tasks.push_back(task);
    task->resume();
    return RoutineHandle(task);
}

// Both loops count, because a step may start further routines.

void RoutineRunner::resumeDue() {
    const FrameTime& time = frameTime();
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i)
        if (m_tasks[i]->isDue(time))
            m_tasks[i]->resume();
}

void RoutineRunner::resumeAtEndOfFrame() {
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i)
        if (m_tasks[i]->until == RoutineTask::Until::EndOfFrame)
            m_tasks[i]->resume();
    // Erased only after the loop, as erasing during a pass would shift the indices.
    std::erase_if(m_tasks, [](const auto& task) { return !task->isRunning(); });
}

} // namespace Engine
