/*
 * Opens the game's window hidden, gives it the shape of the scene's screen and converts mouse
 * points into screen points. `drawScene` first compares the screen's size with the shape last
 * taken, resizes and shows the window if they differ, then presents into the letterboxed viewport.
 * Mouse points go through the same viewport, so a click lands on what is drawn there.
 */
#include "engine/host/Window.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Screen.h"
#include "platform/StartupError.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

/// How much of the desktop a new window may take; the rest is for its title bar and frame.
constexpr float kDesktopShare = 0.92f;
constexpr int kSmallestSide = 160;

/// With no display to be found, SDL falls back to a driver that shows nothing.
bool isOnRealOrChosenDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

SdlPtr<SDL_Window> openWindow(const SdlSubsystem& video, const std::string& title) {
    // The order matters: without a running video driver SDL returns null for its name, and a
    // `string_view` must not be built from null.
    if (!video.isRunning() || !isOnRealOrChosenDisplay())
        throw Platform::StartupError("There is no display to open the game's window on.");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The close button is the window's own event, which the game may answer with a question; a signal still quits.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_EnableScreenSaver();

    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), 0, 0, kSmallestSide, kSmallestSide,
                                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        throw Platform::StartupError(fmt::format("The game's window cannot be opened ({}).", SDL_GetError()));
    return window;
}

float scaleToFit(Vec2 size, Vec2 room) {
    return std::min(room.x / size.x, room.y / size.y);
}

} // namespace

// The smaller ratio wins: a 100 x 200 screen in a 400 x 400 window is scaled by 2 to 200 x 400,
// with its corner at (100, 0). A side is at least 1, since `toScreenPoint` divides by it.
PixelRect letterbox(Vec2 screenSize, glm::ivec2 windowSize) {
    const glm::ivec2 size = glm::max(glm::round(screenSize * scaleToFit(screenSize, windowSize)), 1.0f);
    return {(windowSize - size) / 2, size};
}

Window::Window(const std::string& title) : m_window(openWindow(m_video, title)) {
    SDL_SetWindowMinimumSize(m_window.get(), kSmallestSide, kSmallestSide);
}

void Window::setIcon(const Pixels& icon) {
    SDL_SetWindowIcon(m_window.get(), surfaceOver(icon).get());
}

Vec2 Window::toScreenPoint(Vec2 windowPoint) const {
    glm::ivec2 windowSize{1};
    SDL_GetWindowSize(m_window.get(), &windowSize.x, &windowSize.y);
    // Mouse events count in window units but the viewport in output pixels. With a window 400 wide
    // and an output of 800, x = 10 becomes 10.5 * 800 / 400 = 21.
    const Vec2 pixel = (windowPoint + 0.5f) * Vec2(m_renderer.outputSize()) / Vec2(windowSize);
    const PixelRect shown = viewport();
    const Vec2 fromTopLeft = (pixel - Vec2(shown.corner)) / Vec2(shown.size);
    return screen().rect().at({fromTopLeft.x, 1 - fromTopLeft.y});
}

void Window::drawScene() {
    if (screen().size() != m_shape)
        takeShapeOf(screen().size());
    using enum Renderer::ImageWait;
    const Runtime* run = &Runtime::current();
    // The run is noted once `present` returns true; until then each frame of a new run asks to
    // wait again.
    if (m_renderer.present(viewport(), m_shownRun == run ? ShowLastFrame : Wait))
        m_shownRun = run;
}

/// Never coarser than the screen's own size, however small the window is.
Pixels Window::captureScene() {
    return m_renderer.capture(std::max(1.0f, static_cast<float>(viewport().size.y) / screen().size().y));
}

void Window::takeShapeOf(Vec2 screenSize) {
    m_shape = screenSize;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(m_window.get()));
    SDL_Rect desktop{};
    const bool isKnown = SDL_GetDisplayUsableBounds(display, &desktop) == 0;
    // The window shrinks to fit but is not enlarged: a 1000 x 2000 screen on a 1920 x 1000 desktop
    // has 920 of height to use, so the scale is 0.46 and the window 460 x 920.
    const float scale = isKnown ? scaleToFit(screenSize, Vec2(desktop.w, desktop.h) * kDesktopShare) : 1;
    const glm::ivec2 size = glm::round(screenSize * std::min(scale, 1.0f));

    SDL_SetWindowSize(m_window.get(), size.x, size.y);
    const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowPosition(m_window.get(), centred, centred);
    SDL_ShowWindow(m_window.get());
}

PixelRect Window::viewport() const {
    return letterbox(screen().size(), m_renderer.outputSize());
}

} // namespace Engine
