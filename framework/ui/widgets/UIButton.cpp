/*
 * Turns a button's clicks into a shared click-sound signal and a callback of its own. The
 * connection is made in `onCreate`, so a click before `initialize` emits the signal and calls
 * nothing back.
 */
#include "framework/ui/widgets/UIButton.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/core/Callback.h"
#include "framework/core/Console.h"

namespace Zumbrel {

namespace {

struct ClickSound {
    Signal<> requested;
};

} // namespace

Signal<>& UIButton::clickSound() {
    return Runtime::singleton<ClickSound>().requested;
}

void UIButton::initialize(const UIButtonCreateData&, Action callback) {
    m_callback = std::move(callback);
    Console::assertThat(buttonComponent(), "This object does not have a button component");
}

void UIButton::onClick() {
    // Emitted before the callback, so the sound is requested even when the callback destroys this
    // button.
    clickSound().emit();
    callIfSet(m_callback);
}

void UIButton::Dispose() {
    object().destroy();
}

Button* UIButton::buttonComponent() const {
    return object().get<Button>();
}

void UIButton::onCreate() {
    // The lambda calls the virtual `onClick`, so an override receives the click.
    connectOwnButton(*this, [this] { onClick(); });
}

void connectOwnButton(Component& component, Action onClick) {
    if (Button* button = component.object().get<Button>())
        button->clicked.connect(component, std::move(onClick));
}

} // namespace Zumbrel
