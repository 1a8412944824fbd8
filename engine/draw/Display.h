#pragma once

#include "engine/draw/Sprite.h"

namespace Engine {

/// Where frames are drawn: a window, or memory.
class Display {
public:
    virtual ~Display() = default;

    /// Draws the current run's scene and shows it. A display may keep its last frame while images are read.
    virtual void drawScene() = 0;
    /// Whether the last frame is not shown, since an image that it needs is still being read.
    virtual bool isAwaitingImages() const { return false; }
    /// Draws the current run's scene into an image of the screen, without the bars around it.
    virtual Pixels captureScene() = 0;
};

/// A display with no window, for tests and tools. It may serve one run after another.
std::unique_ptr<Display> makeOffscreenDisplay(float pixelsPerPoint = 1);

} // namespace Engine
