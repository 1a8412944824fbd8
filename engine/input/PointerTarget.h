#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Engine {

struct PointerEvent {
    /// In screen points.
    Vec2 position{0};
    MouseButton button = MouseButton::Left;
};

/// Makes its object's rectangle take pointer events, in the UI and in the world alike; pictures alone take none.
/// Only the frontmost object under the pointer hears them, so a plain `PointerTarget` shields what lies behind it.
class PointerTarget : public Component {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    /// Sent to the object that was pressed, wherever the pointer is by now, and also when a drag takes the press over.
    virtual void onPointerUp(const PointerEvent&) {}
    /// The press ended on the object it began on, and was no drag.
    virtual void onPointerClick(const PointerEvent&) {}

    /// A drag with the left button goes to the nearest target, from the pressed object upwards, that wants it.
    virtual bool wantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    /// Offered from the object under the pointer upwards until a target returns true.
    virtual bool onWheel(float /*notches*/) { return false; }
};

/// The object that a press at `point` on the screen would reach; null when there is none or it is not interactive.
Object* hitTest(Vec2 point);

} // namespace Engine
