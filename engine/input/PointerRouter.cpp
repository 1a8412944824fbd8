/*
 * Finds the frontmost object under the pointer and turns the frame's input into enter, exit,
 * press, click, drag and wheel calls on its targets. The hovered object is brought up to date
 * before a press or release, which both rely on it. A press is remembered per button until its
 * release, unless a drag with the left button takes it over.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneView.h"

#include <algorithm>

namespace Engine {

namespace {

/// How far, in points, a press may wander before it is a drag.
constexpr float kDragThreshold = 12;

using Handler = void (PointerTarget::*)(const PointerEvent&);

void send(PointerTarget* target, Handler handler, const PointerEvent& event) {
    if (target && target->isActiveAndEnabled())
        logExceptions([&] { (target->*handler)(event); });
}

// The list is read by index and its size asked again in each round, because a handler may change
// it.
void send(Object* object, Handler handler, const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->pointerTargets().size(); ++i)
        send(object->pointerTargets()[i], handler, event);
}

/// The first target, from `object` upwards, that `accepts`.
template <class Predicate>
PointerTarget* offerUpwards(Object* object, Predicate accepts) {
    // The walk stops at the first acceptance, which matters for the wheel, where asking a target
    // is also what turns it.
    for (; object; object = object->parent())
        for (PointerTarget* target : object->pointerTargets())
            if (target->isActiveAndEnabled() && accepts(*target))
                return target;
    return nullptr;
}

// The clip is tested in screen points and the rectangle in the object's own space. A transform
// without an inverse, such as a scale of 0, covers nothing.
bool covers(const ObjectView& view, Vec2 point) {
    return view.clip.contains(point) && view.toScreen.isInvertible() &&
           view.rect.contains(view.toScreen.inverse()(point)) &&
           std::ranges::any_of(view.object->pointerTargets(), &Component::isActiveAndEnabled);
}

} // namespace

Object* hitTest(Vec2 point) {
    const std::vector<ObjectView> views = viewPointerTargets();
    const auto front =
        std::find_if(views.rbegin(), views.rend(), [&](const auto& view) { return covers(view, point); });
    // The last view that covers the point decides alone: if it is not interactive the result is
    // null, and nothing behind it is tried.
    return front != views.rend() && front->isInteractive ? front->object : nullptr;
}

void PointerRouter::route(const Input& input) {
    const PointerEvent pointer{input.pointerPosition()};
    const auto lookUnderPointer = [&] { hover(hitTest(pointer.position), pointer); };
    if (input.hasPointerMoved() || input.wheel() != 0)
        lookUnderPointer();
    // A frame stops taking events at a press, so movement in that frame led up to the press and is
    // no drag.
    if (input.hasPointerMoved() && !input.wentDown())
        drag(pointer);
    if (input.wheel() != 0)
        turnWheel(input.wheel());
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        if (!input.wentDown(button) && !input.wentUp(button))
            continue;
        // Looked up again even if the pointer rested, since the objects beneath it may have
        // changed.
        lookUnderPointer();
        if (input.isDown(button))
            press({pointer.position, button});
        else
            release({pointer.position, button});
    }
}

void PointerRouter::hover(Object* object, const PointerEvent& event) {
    if (object == m_hovered)
        return;
    send(std::exchange(m_hovered, object), &PointerTarget::onPointerExit, event);
    send(object, &PointerTarget::onPointerEnter, event);
}

void PointerRouter::press(const PointerEvent& event) {
    m_pressed[std::size_t(event.button)] = m_hovered;
    if (event.button == MouseButton::Left)
        m_pressPosition = event.position;
    send(m_hovered, &PointerTarget::onPointerDown, event);
}

void PointerRouter::drag(const PointerEvent& event) {
    Ref<Object>& pressed = m_pressed[std::size_t(MouseButton::Left)];
    const Vec2 travel = event.position - m_pressPosition;
    // The distance is measured from the press: a travel of (9, 8) is about 12.04 long and counts.
    // If no target wants the drag, the press stays and the next movement asks again.
    if (pressed && glm::length(travel) >= kDragThreshold) {
        m_dragged = offerUpwards(pressed, [travel](const PointerTarget& target) { return target.wantsDrag(travel); });
        if (m_dragged) {
            // Emptying the press here is what keeps the later release from sending a second
            // `onPointerUp` or a click.
            send(std::exchange(pressed, nullptr), &PointerTarget::onPointerUp, event);
            send(m_dragged, &PointerTarget::onDragBegin, {m_pressPosition});
        }
    }
    send(m_dragged, &PointerTarget::onDrag, event);
}

void PointerRouter::release(const PointerEvent& event) {
    Object* pressed = std::exchange(m_pressed[std::size_t(event.button)], nullptr);
    send(pressed, &PointerTarget::onPointerUp, event);
    // Both are null when the press and the release hit nothing, and `send` then does nothing.
    if (pressed == m_hovered)
        send(pressed, &PointerTarget::onPointerClick, event);
    if (event.button == MouseButton::Left)
        send(std::exchange(m_dragged, nullptr), &PointerTarget::onDragEnd, event);
}

void PointerRouter::turnWheel(float notches) {
    offerUpwards(m_hovered, [notches](PointerTarget& target) { return target.onWheel(notches); });
}

} // namespace Engine
