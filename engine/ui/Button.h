#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerTarget.h"

namespace Engine {

/// A control that the left button clicks.
class Button : public PointerTarget {
public:
    /// How the button's state shows. The face should be a child, so that its scale is the button's alone.
    struct Look {
        /// Shrinks under a press and fades while the button is not interactable.
        Ref<Object> face;
        float pressedScale = 0.93f;
        float disabledOpacity = 0.45f;
    };

    Signal<> clicked;
    /// For a look that needs more than fading, such as another picture.
    Signal<bool> interactableChanged;

    void setLook(Look look);
    bool isInteractable() const { return m_isInteractable; }
    void setInteractable(bool isInteractable);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onDeactivate() override;

private:
    void showInteractable();

    Look m_look;
    bool m_isInteractable = true;
};

} // namespace Engine
