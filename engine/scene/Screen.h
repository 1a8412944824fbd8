#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

class Display;
struct Pixels;

/// The game's drawing area in points, with the origin at the bottom left. The window scales it to fit.
class Screen {
public:
    static constexpr Vec2 kPortrait{720, 1280};

    Vec2 size() const { return m_size; }
    Rect rect() const { return {Vec2(0), m_size}; }
    void setSize(Vec2 size) { m_size = size; }

    /// With no display, frames are not drawn and nothing else changes. The display must outlive its use here.
    void setDisplay(Display* display) { m_display = display; }
    Display* display() const { return m_display; }

    /// Draws the scene as it stands and shows it.
    void draw();
    /// Whether the display has left the last frame unshown, to read the images that it needs.
    bool isAwaitingImages() const;
    /// Draws the scene as it stands into an image. Nothing when there is no display.
    std::optional<Pixels> capture();

private:
    Vec2 m_size = kPortrait;
    Display* m_display = nullptr;
};

Screen& screen();

} // namespace Engine
