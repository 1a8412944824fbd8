/*
 * Shows a button's state on its face object, by opacity when disabled and by scale while pressed,
 * and emits `clicked` for left clicks while it is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

constexpr float kSpringBackSeconds = 0.18f;

} // namespace

void Button::setLook(Look look) {
    m_look = std::move(look);
    // `setInteractable` does nothing when the value is unchanged, so a new face gets its opacity
    // here.
    showInteractable();
}

void Button::setInteractable(bool isInteractable) {
    if (std::exchange(m_isInteractable, isInteractable) == isInteractable)
        return;
    showInteractable();
    interactableChanged.emit(isInteractable);
}

void Button::showInteractable() {
    if (m_look.face)
        m_look.face->setOpacity(m_isInteractable ? 1 : m_look.disabledOpacity);
}

void Button::onPointerDown(const PointerEvent& event) {
    if (event.button != MouseButton::Left || !m_isInteractable || !m_look.face)
        return;
    // A spring-back still running would overwrite the pressed scale.
    cancelTweens(*m_look.face);
    m_look.face->setScale(m_look.pressedScale);
}

void Button::onPointerUp(const PointerEvent& event) {
    // This does not ask whether the button is interactable, so one disabled while held down still
    // springs back.
    if (event.button == MouseButton::Left && m_look.face)
        tweenScale(*m_look.face, Vec2(1), kSpringBackSeconds).ease(Ease::OutBack).unscaled();
}

void Button::onPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left && m_isInteractable)
        clicked.emit();
}

void Button::onDeactivate() {
    if (m_look.face)
        m_look.face->setScale(1);
}

} // namespace Engine
