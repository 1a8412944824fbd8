/*
 * Measures a drag from the point where the pointer went down. The results are cleared at the start
 * of each update, so they must be read before the next one.
 */
#include "game/field/FieldSwipeSystem.h"

#include "engine/input/Input.h"

#include <cmath>

namespace Glimmerstep {

void FieldSwipeSystem::update() {
    m_direction.reset();
    m_swipe = false;

    const std::optional<Touch> touch = input().firstTouch();
    if (input().wentDown())
        m_startTouch = input().pointerPosition();
    else if (input().wentUp() || (touch && touch->phase == Touch::Phase::Moved))
        classify(input().pointerPosition() - m_startTouch);
}

void FieldSwipeSystem::resetAll() {
    m_direction.reset();
    m_swipe = false;
    m_startTouch = Vec2(0);
}

void FieldSwipeSystem::classify(Vec2 drag) {
    // A tie counts as vertical: a drag of (30, 30) gives Up.
    if (std::abs(drag.y) < std::abs(drag.x))
        m_direction = drag.x < 0 ? Step::Left : Step::Right;
    else
        m_direction = drag.y < 0 ? Step::Down : Step::Up;
    m_swipe = glm::length(drag) >= m_swipeSensitive;
}

} // namespace Glimmerstep
