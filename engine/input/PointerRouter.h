#pragma once

#include "engine/input/PointerTarget.h"

#include <array>

namespace Engine {

/// Turns each frame's input into events for the pointer targets under the pointer.
class PointerRouter {
public:
    void route(const Input& input);

private:
    void hover(Object* object, const PointerEvent& event);
    void press(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void release(const PointerEvent& event);
    void turnWheel(float notches);

    Ref<Object> m_hovered;
    /// What each button is holding down.
    std::array<Ref<Object>, 3> m_pressed;
    Ref<PointerTarget> m_dragged;
    Vec2 m_pressPosition{0};
};

} // namespace Engine
