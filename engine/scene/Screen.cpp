/*
 * Passes drawing requests on to the display if one is set, and otherwise draws, awaits and
 * captures nothing.
 */
#include "engine/scene/Screen.h"

#include "engine/draw/Display.h"

namespace Engine {

void Screen::draw() {
    if (m_display)
        m_display->drawScene();
}

bool Screen::isAwaitingImages() const {
    return m_display && m_display->isAwaitingImages();
}

std::optional<Pixels> Screen::capture() {
    if (!m_display)
        return std::nullopt;
    return m_display->captureScene();
}

} // namespace Engine
