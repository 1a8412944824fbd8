#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/Text.h"
#include "framework/core/Zumbrel.h"

#include <string>
#include <string_view>

namespace Zumbrel {

/// The base of a debugging overlay that writes lines of text over everything else.
class BaseDisplay : public Component {
public:
    /// `position` is measured rightwards and downwards from the top left of the screen.
    explicit BaseDisplay(Vec2 position = Vec2(0), Color color = Color::white())
        : m_position(position), m_color(color) {}

    /// The first line: as wide as the screen, and a fiftieth of its height.
    virtual Rect getRect() const;
    virtual TextStyle getStyle() const;

protected:
    /// Draws a line and lowers the top of `rect` for the next.
    static void drawLabel(DrawList& list, Rect& rect, std::string_view text, const TextStyle& style);

private:
    Vec2 m_position;
    Color m_color;
};

/// Shows the smoothed frame time and the frame rate.
class FPSDisplay : public BaseDisplay {
public:
    using BaseDisplay::BaseDisplay;

    /// "16.7 ms (60 fps)"
    std::string text() const;

    void onFrame() override;
    void onDrawOverlay(DrawList& list) override;

private:
    float m_deltaTime = 0.0f;
};

} // namespace Zumbrel
