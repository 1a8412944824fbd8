#pragma once

#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sdl.h"

#include <string>

namespace Engine {

class Runtime;

/// The largest part of a window that has the screen's shape, in its middle.
PixelRect letterbox(Vec2 screenSize, glm::ivec2 windowSize);

/// A resizable window that shows the screen at its real pixel size, with bars where their shapes differ. It appears
/// with the first frame, and takes a new shape when the screen does.
class Window : public Display {
public:
    /// Throws `Platform::StartupError` when there is no display.
    explicit Window(const std::string& title);

    void setIcon(const Pixels& icon);
    /// From the coordinates of mouse events to screen points.
    Vec2 toScreenPoint(Vec2 windowPoint) const;
    Renderer& renderer() { return m_renderer; }

    /// The first frame of a run waits for its images, since there is nothing of the run to show meanwhile. Later ones
    /// do not.
    void drawScene() override;
    bool isAwaitingImages() const override { return m_renderer.isAwaitingImages(); }
    Pixels captureScene() override;

private:
    void takeShapeOf(Vec2 screenSize);
    PixelRect viewport() const;

    SdlSubsystem m_video{SdlSubsystem::Kind::Video};
    SdlPtr<SDL_Window> m_window;
    Renderer m_renderer{*m_window};
    Vec2 m_shape{0};
    /// The run whose frame is on screen.
    const Runtime* m_shownRun = nullptr;
};

} // namespace Engine
