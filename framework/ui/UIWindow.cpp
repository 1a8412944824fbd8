/*
 * Keeps a window's named animations and passes its close request to the callback it was given.
 * `initialize` stores that callback, lets the window register its events and then opens it.
 */
#include "framework/ui/UIWindow.h"

#include "engine/scene/Object.h"
#include "framework/core/Callback.h"
#include "framework/core/Console.h"

#include <stdexcept>

namespace Zumbrel {

void UIWindowEvent::addEvent(const std::string& key, std::unique_ptr<UIEvent> uiEvent) {
    Console::assertThat(!key.empty());
    // A null event is dropped here, because `runEvent` calls through the stored pointer without a
    // test.
    if (!Console::assertThat(uiEvent != nullptr))
        return;
    if (!m_events.try_emplace(key, std::move(uiEvent)).second)
        throw std::invalid_argument(fmt::format("There is already an event named {}", key));
}

void UIWindowEvent::runEvent(std::string_view key, Action callback) {
    Console::assertThat(!key.empty());
    if (const auto found = m_events.find(key); found != m_events.end())
        found->second->run(*this, std::move(callback));
    else
        callIfSet(callback);
}

void UIWindow::initialize(const UIWindowCreateData&, CloseCallback closeCallback) {
    // Stored before `open`, so that a window can close itself from its entrance.
    m_closeCallback = std::move(closeCallback);
    initializeEvent();
    open();
}

void UIWindow::Dispose() {
    object().destroy();
}

void UIWindow::setActive(bool active) {
    object().setActive(active);
}

void UIWindow::onClose(Action lastCallback) {
    callIfSet(m_closeCallback, std::move(lastCallback));
}

void UIWindow::onClose() {
    // The qualified call bypasses an override of the other form, so a window that changes how it
    // closes must override both.
    UIWindow::onClose(Action());
}

} // namespace Zumbrel
