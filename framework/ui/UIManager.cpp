/*
 * Keeps the open windows in two structures that must agree: a map from name to window, and a list
 * of steps in the order of opening. Opening adds to both, or moves a live window's step to the
 * top. Closing takes the step out, settles whether the window below is shown, and then disposes of
 * the window. A window may also be destroyed from outside, so its reference can turn null while
 * its name is still in both.
 */
#include "framework/ui/UIManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Callback.h"
#include "framework/core/Console.h"
#include "framework/core/FileHelper.h"
#include "framework/ui/UICanvasHelper.h"

#include <algorithm>

namespace Zumbrel {

void UIWindowStack::initialize(std::string rootCanvasTag) {
    m_rootCanvasTag = std::move(rootCanvasTag);
}

void UIWindowStack::Dispose() {
    m_navigation.clear();
    // Both structures are emptied before the first window is disposed of, so a window that asks to
    // be closed meanwhile finds no step, and the loop's map cannot change under it.
    for (const auto& [name, window] : std::exchange(m_windows, {})) {
        if (window)
            window->Dispose();
    }
}

void UIWindowStack::closeLastWindow(const Action& lastCallback) {
    // On an empty stack the callback is not called.
    if (m_navigation.empty())
        Console::warning("Failed removeNavigation(), navigation count is zero");
    else
        popNavigation(m_navigation.size() - 1, lastCallback);
}

void UIWindowStack::closeWindow(const UIWindow& window, const Action& lastCallback) {
    // Searches from the top down; testing before the decrement keeps the unsigned index from
    // wrapping. Windows are compared by address, so a newer one under the same name is not closed
    // by mistake. If none matches, nothing happens and the callback is not called.
    for (std::size_t index = m_navigation.size(); index-- > 0;) {
        if (findWindow(m_navigation[index].windowName) == &window)
            return popNavigation(index, lastCallback);
    }
}

int UIWindowStack::findNavigationCount(std::string_view windowName) const {
    return static_cast<int>(std::ranges::count(m_navigation, windowName, &Step::windowName));
}

void UIWindowStack::setActiveWindow(std::string_view windowName, bool active) {
    Console::trace("setActiveWindow {0}, active {1}", windowName, active);
    UIWindow* window = findWindow(windowName);
    if (Console::assertThat(window, "Failed setActiveWindow(), {0} is null, active {1}", windowName, active))
        window->setActive(active);
}

void UIWindowStack::refreshWindow(std::string_view windowName) {
    UIWindow* window = findWindow(windowName);
    if (Console::assertThat(window, "Failed refreshWindow, {0} is not found", windowName))
        window->refresh();
}

Canvas* UIWindowStack::getCanvas() const {
    // The canvas is looked up on each call, not stored, so a reference to one from an earlier
    // scene is never used.
    const Object* tagged = m_rootCanvasTag.empty() ? nullptr : world().findByTag(m_rootCanvasTag);
    Canvas* canvas = tagged ? tagged->get<Canvas>() : nullptr;
    Console::assertThat(canvas);
    return canvas;
}

UIWindow* UIWindowStack::pushWindow(std::string_view resPath, const UIWindowCreateData& createData) {
    // Must come first: emplace below would keep a dead entry under the same name and drop the new
    // window.
    forgetDestroyedWindows();
    // The file name alone is the key, so two paths that end in the same name share one window.
    const std::string name = FileHelper::getFileName(resPath);
    // A window that is still live is used again without a second initialize(), so of the new data
    // just lastWindowDeactive has an effect.
    if (UIWindow* live = findWindow(name)) {
        // It leaves its place in the order for the top, so one close takes it away, and it is drawn in front again.
        unlinkNavigation(indexOf(name));
        pushNavigation(name, createData.lastWindowDeactive);
        live->object().setAsLastSibling();
        setActiveWindow(name, true);
        return live;
    }

    UIWindow* window = instantiateWindow(resPath);
    if (!window)
        return nullptr;
    // The window is entered in both structures before initialize(), so a close requested from
    // there already finds it.
    m_windows.emplace(name, window);
    pushNavigation(name, createData.lastWindowDeactive);
    // The window's close callback holds a reference that turns null with the window, so a late
    // call does nothing.
    window->initialize(createData, guarded(*this, [this, asker = Ref<UIWindow>(window)](const Action& lastCallback) {
                           if (asker)
                               closeWindow(*asker, lastCallback);
                       }));
    return window;
}

UIWindow* UIWindowStack::instantiateWindow(std::string_view resPath) {
    const Canvas* canvas = getCanvas();
    if (!canvas)
        return nullptr;

    Object* root = templates().instantiate(resPath, &canvas->object());
    UIWindow* window = root ? root->get<UIWindow>() : nullptr;
    if (window) {
        UICanvasHelper::setUiParent(canvas->object(), *root, true);
        return window;
    }
    // Reached when nothing was instantiated or when the object has no UIWindow; in the second case
    // the object is destroyed so that it does not stay on the canvas.
    Console::error("Failed openWindow, {0} is not found", resPath);
    if (root)
        root->destroy();
    return nullptr;
}

UIWindow* UIWindowStack::findWindow(std::string_view windowName) const {
    const auto found = m_windows.find(windowName);
    return found != m_windows.end() ? found->second.get() : nullptr;
}

/// Those that went with their scene before anyone called `Dispose`.
void UIWindowStack::forgetDestroyedWindows() {
    // Windows go first, since a step is dropped when its name is no longer in the map.
    std::erase_if(m_windows, [](const auto& entry) { return !entry.second; });
    std::erase_if(m_navigation, [this](const Step& step) { return !m_windows.contains(step.windowName); });
}

// A window that opens or closes changes what lies under the pointer, so the rest of a quick row of clicks, which was
// aimed at what was there, reaches nothing.
void UIWindowStack::pushNavigation(const std::string& windowName, bool lastWindowDeactive) {
    Console::trace("----------> pushNavigation {0}", windowName);
    input().endGesture();
    // Done before the new step is added, while back() is still the window below.
    if (lastWindowDeactive && !m_navigation.empty())
        setActiveWindow(m_navigation.back().windowName, false);
    m_navigation.push_back({windowName, lastWindowDeactive});
}

void UIWindowStack::popNavigation(std::size_t index, const Action& lastCallback) {
    // The window below is settled first and the callback comes last, so the callback sees the
    // stack without the closed window and can open another.
    const std::string name = unlinkNavigation(index);
    Console::trace("<---------- popNavigation {0}", name);
    input().endGesture();
    disposeWindow(name);
    callIfSet(lastCallback);
}

std::string UIWindowStack::unlinkNavigation(std::size_t index) {
    // The name is moved out because the erase destroys the step, and the caller still needs it to
    // find the window.
    std::string name = std::move(m_navigation[index].windowName);
    m_navigation.erase(m_navigation.begin() + static_cast<std::ptrdiff_t>(index));
    // The window below is shown unless another, opened over the leaving one, now hides it in its place.
    if (index > 0 && index <= m_navigation.size()) {
        // After the erase, index is the place of the window that lay above. With A, B and C open,
        // closing B puts C at 1: A stays hidden if C was opened to hide the one below it, and is
        // shown if not. Closing C leaves nothing at 2, so B is shown.
        const bool isCovered = index < m_navigation.size() && m_navigation[index].lastWindowDeactive;
        setActiveWindow(m_navigation[index - 1].windowName, !isCovered);
    }
    return name;
}

std::size_t UIWindowStack::indexOf(std::string_view windowName) const {
    // Gives the size of the list when there is no such step.
    return static_cast<std::size_t>(std::ranges::find(m_navigation, windowName, &Step::windowName) -
                                    m_navigation.begin());
}

void UIWindowStack::disposeWindow(const std::string& windowName) {
    UIWindow* window = findWindow(windowName);
    // The entry goes before Dispose() runs, so a lookup by name from there no longer finds the
    // window.
    m_windows.erase(windowName);
    if (window)
        window->Dispose();
    else
        Console::warning("popWindow is numm, {0}", windowName);
}

} // namespace Zumbrel
