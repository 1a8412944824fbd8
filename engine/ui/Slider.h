#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerTarget.h"

namespace Engine {

/// A value from 0 to 1 along its object's width. It is a gauge until it is made interactable.
class Slider : public PointerTarget {
public:
    /// Emitted when the player moves it.
    Signal<float> valueChanged;

    /// `fill` is stretched from the left of its parent to the value. It is hidden at 0 and otherwise never narrower
    /// than `minWidth`, so that rounded ends keep their shape.
    void setFill(Object& fill, float minWidth = 0);
    /// `handle` is anchored at the value.
    void setHandle(Object& handle);
    void setInteractable(bool isInteractable) { m_isInteractable = isInteractable; }

    float value() const { return m_value; }
    /// Clamps the value; not-a-number counts as 0.
    void setValue(float value);

    void onCreate() override { show(); }
    void onPointerDown(const PointerEvent& event) override { onDrag(event); }
    bool wantsDrag(Vec2) const override { return m_isInteractable; }
    void onDrag(const PointerEvent& event) override;

private:
    void show();

    Ref<Object> m_fill;
    Ref<Object> m_handle;
    float m_minFillWidth = 0;
    float m_value = 0;
    bool m_isInteractable = false;
};

} // namespace Engine
