#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineTask;

/// What a routine can wait for. Every wait but the end of the frame lasts until the next frame at least.
struct Wait {
    enum class Kind { Frame, Seconds, UnscaledSeconds, EndOfFrame };
    Kind kind = Kind::Frame;
    float duration = 0;
};

inline Wait nextFrame() {
    return {};
}
inline Wait seconds(float duration) {
    return {Wait::Kind::Seconds, duration};
}
inline Wait unscaledSeconds(float duration) {
    return {Wait::Kind::UnscaledSeconds, duration};
}
/// Resumes after the frame has been drawn.
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Names a routine that `Component::startRoutine` started. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    bool isRunning() const;
    /// Does nothing when none runs. A routine that stops itself goes on to its next wait and ends there.
    void stop();

private:
    std::weak_ptr<RoutineTask> m_task;
};

/// A function that runs across frames. It can `co_await` a `Wait`, the `RoutineHandle` of a routine started
/// elsewhere, or another `Routine`, which then runs as a part of it: its first step at once, and the caller goes on
/// in the frame in which it ends.
///
/// g++ 12 miscompiles temporaries inside a `co_await` expression and `co_await` inside a condition. Routines and
/// handles can therefore only be awaited as named variables. Take parameters by value, and never make a capturing
/// lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct CallAwaiter : std::suspend_always {
        Frame callee;
        void await_resume() const;
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(RoutineHandle& other);
        CallAwaiter await_transform(Routine& callee);
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

} // namespace Engine
