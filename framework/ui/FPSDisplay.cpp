/*
 * Writes a line of debug text with a smoothed frame time. onFrame feeds the average, and
 * onDrawOverlay formats it and draws it in a rectangle that is worked out anew from the current
 * screen size.
 */
#include "framework/ui/FPSDisplay.h"

#include "engine/core/Time.h"
#include "engine/scene/Screen.h"

#include <fmt/format.h>

#include <cmath>

namespace Zumbrel {

namespace {

constexpr float kLinesPerScreen = 50.0f;
constexpr float kLineStep = 15.0f;
constexpr float kSmoothing = 0.1f;

float lineHeight() {
    return std::floor(screen().size().y / kLinesPerScreen);
}

} // namespace

Rect BaseDisplay::getRect() const {
    const Vec2 size = screen().size();
    // y grows upwards here, so a distance from the top is taken from the height.
    const float top = size.y - m_position.y;
    return {{m_position.x, top - lineHeight()}, {m_position.x + size.x, top}};
}

TextStyle BaseDisplay::getStyle() const {
    return {.size = lineHeight(), .color = m_color, .alignment = {0, 1}, .minScale = 1};
}

void BaseDisplay::drawLabel(DrawList& list, Rect& rect, std::string_view text, const TextStyle& style) {
    Engine::drawLabel(list, rect, text, style);
    rect.max.y -= kLineStep;
}

std::string FPSDisplay::text() const {
    // The average starts at zero, which would otherwise be a divisor.
    const float framesPerSecond = m_deltaTime > 0.0f ? 1.0f / m_deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", m_deltaTime * 1000.0f, framesPerSecond);
}

void FPSDisplay::onFrame() {
    // Closes a tenth of the gap each frame: from 0, frames of 20 ms give 2, then 3.8.
    m_deltaTime += (frameTime().unscaledDelta() - m_deltaTime) * kSmoothing;
}

void FPSDisplay::onDrawOverlay(DrawList& list) {
    Rect rect = getRect();
    drawLabel(list, rect, text(), getStyle());
}

} // namespace Zumbrel
