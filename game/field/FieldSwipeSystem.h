#pragma once

#include "game/field/grid/Coord.h"

#include <optional>

namespace Glimmerstep {

/// Turns a drag into one of four directions: a finger's in every frame it moves, the mouse's when it is released.
class FieldSwipeSystem {
public:
    /// `sensitive` is the shortest drag, in screen points, that counts as a swipe.
    void initialize(float sensitive) { m_swipeSensitive = sensitive; }
    float swipeSensitive() const { return m_swipeSensitive; }

    void update();
    void resetAll();

    /// Whether this frame's drag is long enough.
    bool swipe() const { return m_swipe; }
    /// The step along this frame's drag, however short that is.
    std::optional<Coord> direction() const { return m_direction; }
    bool swipeLeft() const { return m_direction == Step::Left; }
    bool swipeRight() const { return m_direction == Step::Right; }
    bool swipeUp() const { return m_direction == Step::Up; }
    bool swipeDown() const { return m_direction == Step::Down; }

private:
    void classify(Vec2 drag);

    std::optional<Coord> m_direction;
    bool m_swipe = false;
    Vec2 m_startTouch{0};
    float m_swipeSensitive = 25;
};

} // namespace Glimmerstep
