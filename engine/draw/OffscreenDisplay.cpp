/*
 * Renders the scene without showing it, for callers that want its pixels. Each capture goes to the
 * renderer at a scale fixed on construction, and drawing the scene is just a capture whose pixels
 * are dropped.
 */
#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"
#include "platform/StartupError.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Engine {
namespace {

/// SDL draws only on behalf of a window, though nothing is ever shown in this one.
SdlPtr<SDL_Window> makeHiddenWindow() {
    SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    if (!window)
        throw Platform::StartupError(fmt::format("Nothing can be drawn off screen ({}).", SDL_GetError()));
    return window;
}

class OffscreenDisplay : public Display {
public:
    explicit OffscreenDisplay(float pixelsPerPoint) : m_pixelsPerPoint(pixelsPerPoint) {}

    void drawScene() override { captureScene(); }
    Pixels captureScene() override { return m_renderer.capture(m_pixelsPerPoint); }

private:
    float m_pixelsPerPoint;
    // These three are built in this order and destroyed in reverse: video must run before a window
    // is made, and the renderer must not outlive its window.
    SdlSubsystem m_video{SdlSubsystem::Kind::Video, "offscreen"};
    SdlPtr<SDL_Window> m_window = makeHiddenWindow();
    Renderer m_renderer{*m_window};
};

} // namespace

std::unique_ptr<Display> makeOffscreenDisplay(float pixelsPerPoint) {
    return std::make_unique<OffscreenDisplay>(pixelsPerPoint);
}

} // namespace Engine
