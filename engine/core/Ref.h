#pragma once

#include <sigc++/trackable.h>

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

using Action = std::function<void()>;

/// The base of anything that can be held by a `Ref` or can own tweens, signal connections and callbacks.
class Tracked : public sigc::trackable {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *m_isAlive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> m_isAlive = std::make_shared<bool>(true);
};

[[noreturn]] void throwNullRef();

/// A weak reference that reads null once its target is destroyed. Following a null one throws, and the frame loop
/// logs that and goes on. It converts to and from plain pointers, which are for use within one call only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if (target)
            m_isAlive = static_cast<const Tracked*>(target)->m_isAlive;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return m_isAlive && *m_isAlive ? m_target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target)
            throwNullRef();
        return *target;
    }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_isAlive;
};

/// Wraps a callback so that it does nothing once `owner` is gone. For whatever answers in a later frame.
template <class Callback>
auto guarded(const Tracked& owner, Callback callback) {
    return [owner = Ref<const Tracked>(owner), callback = std::move(callback)](auto&&... arguments) {
        if (owner)
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Engine
