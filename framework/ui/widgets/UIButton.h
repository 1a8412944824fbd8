#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/ui/CreateData.h"

namespace Engine {
class Button;
}

namespace Zumbrel {

struct UIButtonCreateData : CreateData {};

/// Beside a `Button`, whose clicks it connects to `onClick` by itself: plays the click sound and calls back.
class UIButton : public Component {
public:
    /// Emitted by every `UIButton` of the run as it is clicked. Whoever plays the game's sounds listens here.
    static Signal<>& clickSound();

    /// The callback may be empty.
    virtual void initialize(const UIButtonCreateData& createData, Action callback);
    virtual void onClick();
    virtual void refresh() {}
    /// Destroys the button's object.
    virtual void Dispose();

    Button* buttonComponent() const;

    void onCreate() override;

private:
    Action m_callback;
};

/// Calls `onClick` whenever the `Button` on the component's object, if it has one, is clicked.
void connectOwnButton(Component& component, Action onClick);

} // namespace Zumbrel
