#pragma once

#include "framework/ui/CreateData.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/UIPanel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Zumbrel {

/// A panel with animations that it registers once and runs by name.
class UIWindowEvent : public UIPanel {
public:
    /// Throws std::invalid_argument when the key is taken.
    void addEvent(const std::string& key, std::unique_ptr<UIEvent> uiEvent);
    /// Calls back when the event ends, or at once when there is none of that key.
    void runEvent(std::string_view key, Action callback = {});

protected:
    /// Where a window adds its events.
    virtual void initializeEvent() {}

private:
    std::map<std::string, std::unique_ptr<UIEvent>, std::less<>> m_events;
};

struct UIWindowCreateData : CreateData {
    /// Whether opening this window hides the one below it.
    bool lastWindowDeactive = true;
};

/// The base of every window that a `UIManager` opens.
class UIWindow : public UIWindowEvent {
public:
    /// Takes the window away and then runs the given action, which may be empty.
    using CloseCallback = std::function<void(Action lastCallback)>;

    /// Called once, right after the window is made. An override reads its own create data and calls this, which
    /// registers the events and calls `open`.
    virtual void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback);
    /// Destroys the window's object, without calling the close callback.
    void Dispose() override;

    /// The manager hides a window under a newer one, and shows it again, through this.
    virtual void setActive(bool active);

    /// For a close button.
    virtual void onClickClose() { onClose(); }
    /// Closes the window; `lastCallback` runs once it is gone and the one below is shown. Neither form calls the
    /// other.
    virtual void onClose(Action lastCallback);
    virtual void onClose();

    /// Where a window plays its entrance.
    virtual void open() {}
    /// Where a window answers the back key.
    virtual void back() {}

private:
    CloseCallback m_closeCallback;
};

} // namespace Zumbrel
