#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <array>
#include <cstdint>

namespace Engine {

class DrawList;
class Object;

/// A behaviour of one object. Add it with `Object::add` and override the events it needs.
class Component : public Tracked {
public:
    /// Not yet available inside a constructor.
    Object& object() const { return *m_object; }

    /// A disabled component gets no per-frame events, is not drawn and takes no presses. Its routines go on.
    void setEnabled(bool isEnabled);
    bool isEnabled() const { return m_isEnabled; }
    /// True between `onActivate` and `onDeactivate`: enabled, on a finished object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return m_isLive; }

    /// Runs the routine's first step at once. It is stopped when this object is deactivated or destroyed. On an
    /// inactive object, or one that is still being built, nothing starts.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines() { ++m_routineEpoch; }

    /// Once, active or not: when the template that holds it is complete, or at once when added to a finished object.
    virtual void onCreate() {}
    virtual void onActivate() {}
    /// Once, at the beginning of the first frame that finds the component active.
    virtual void onStart() {}
    virtual void onFrame() {}
    /// After the routines, together with the tweens.
    virtual void onAnimate() {}
    virtual void onLateFrame() {}
    virtual void onLayout() {}
    /// Draws over everything else, in screen points.
    virtual void onDrawOverlay(DrawList&) {}
    virtual void onDeactivate() {}
    /// Not called when the whole run is torn down: release outside things in the destructor.
    virtual void onDestroyed() {}
    virtual void onAppPause(bool /*isPaused*/) {}
    virtual void onAppQuit() {}

private:
    friend class Object;
    friend class World;
    friend struct RoutineTask;

    enum Phase { kFramePhase, kAnimatePhase, kLateFramePhase, kLayoutPhase, kOverlayPhase, kPhaseCount };

    /// The per-frame events that `T` overrides, one bit each. The others are never called.
    template <class T>
    static constexpr unsigned phasesOf() {
        using Inherited = void (Component::*)();
        using InheritedOverlay = void (Component::*)(DrawList&);
        constexpr bool frame = !requires {
            requires std::same_as<decltype(&T::onFrame), Inherited>;
        };
        constexpr bool animate = !requires {
            requires std::same_as<decltype(&T::onAnimate), Inherited>;
        };
        constexpr bool late = !requires {
            requires std::same_as<decltype(&T::onLateFrame), Inherited>;
        };
        constexpr bool layout = !requires {
            requires std::same_as<decltype(&T::onLayout), Inherited>;
        };
        constexpr bool overlay = !requires {
            requires std::same_as<decltype(&T::onDrawOverlay), InheritedOverlay>;
        };
        return frame << kFramePhase | animate << kAnimatePhase | late << kLateFramePhase | layout << kLayoutPhase |
               overlay << kOverlayPhase;
    }

    void create();
    void updateLiveness();

    Object* m_object = nullptr;
    unsigned m_phases = 0;
    std::array<std::uint32_t, kPhaseCount> m_phaseSlots{};
    std::uint32_t m_routineEpoch = 0;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isStarted = false;
    bool m_isLive = false;
};

} // namespace Engine
