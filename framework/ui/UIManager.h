#pragma once

#include "framework/core/SceneSingleton.h"
#include "framework/ui/UIWindow.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Canvas;
}

namespace Zumbrel {

/// The windows of the current scene and the order they were opened in. A window is named after the last part of its
/// template's path; there is at most one of each name, and it stands once in the order, where it was last opened.
class UIWindowStack : public Component {
public:
    /// Windows go under the object that bears this tag.
    virtual void initialize(std::string rootCanvasTag);
    /// Destroys every window, and runs no close callback. A scene calls this when it ends.
    virtual void Dispose();

    /// Puts a window on top, making and initializing it unless one of that name is live, which leaves its place in the
    /// order for the top and is shown in front as it is.
    /// When there is no such template it logs an error, changes nothing and gives null.
    template <class W = UIWindow>
    W* openWindow(std::string_view resPath, const UIWindowCreateData& createData = {}) {
        return dynamic_cast<W*>(pushWindow(resPath, createData));
    }
    /// Closes the window on top, shows the one below, and then runs `lastCallback`.
    void closeLastWindow(const Action& lastCallback = {});
    /// The same for a window wherever it stands; this is how windows close themselves. For one that is gone already
    /// it does nothing at all.
    void closeWindow(const UIWindow& window, const Action& lastCallback = {});

    /// Null when there is none of that name, or it is not a `W`.
    template <class W = UIWindow>
    W* getWindow(std::string_view windowName) const {
        return dynamic_cast<W*>(findWindow(windowName));
    }
    template <class W = UIWindow>
    W* getLastWindow() const {
        return m_navigation.empty() ? nullptr : getWindow<W>(m_navigation.back().windowName);
    }
    int findNavigationCount(std::string_view windowName) const;
    bool isEmptyNavigation(std::string_view windowName) const { return findNavigationCount(windowName) == 0; }

    void setActiveWindow(std::string_view windowName, bool active);
    void refreshWindow(std::string_view windowName);

    /// Null, with an error logged, when the scene has no root canvas.
    Canvas* getCanvas() const;

private:
    struct Step {
        std::string windowName;
        bool lastWindowDeactive;
    };

    UIWindow* pushWindow(std::string_view resPath, const UIWindowCreateData& createData);
    UIWindow* instantiateWindow(std::string_view resPath);
    UIWindow* findWindow(std::string_view windowName) const;
    void forgetDestroyedWindows();
    void pushNavigation(const std::string& windowName, bool lastWindowDeactive);
    void popNavigation(std::size_t index, const Action& lastCallback);
    /// Takes the entry out of the order and gives its name; the window itself stays as it is.
    std::string unlinkNavigation(std::size_t index);
    std::size_t indexOf(std::string_view windowName) const;
    void disposeWindow(const std::string& windowName);

    std::string m_rootCanvasTag;
    std::map<std::string, Ref<UIWindow>, std::less<>> m_windows;
    std::vector<Step> m_navigation;
};

/// The base of a run's one window manager `T`. It outlives the scenes; its windows do not.
template <class T>
class UIManager : public SceneSingleton<T, UIWindowStack> {};

} // namespace Zumbrel
