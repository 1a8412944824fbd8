/*
 * Builds, inverts and measures 2D affine maps kept as two axes and an origin.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Transform Transform::inverse() const {
    if (!isInvertible())
        return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The origin is still zero and `direction` ignores it, so this sends the old origin back to
    // (0, 0).
    result.origin = -result.direction(origin);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    // A 4 by 2 box turned 90 degrees gives about (0, 4) + (2, 0), so 2 by 4.
    return Rect::around((*this)(rect.centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

} // namespace Engine
