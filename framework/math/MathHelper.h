#pragma once

#include "engine/core/Math.h"
#include "framework/core/Zumbrel.h"

#include <numbers>

namespace Zumbrel::MathHelper {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float HalfPI = PI / 2;

/// Whether they differ by a millionth at most.
bool equal(float a, float b);
inline bool isEqual(float a, float b) {
    return equal(a, b);
}
inline bool zero(float a) {
    return equal(a, 0.0f);
}

/// The point `t` of the way from `a` to `b`, with `t` held between 0 and 1.
Vec2 lerp(Vec2 a, Vec2 b, float t);
/// A point of the quadratic curve from `p0` to `p2` that bends towards `p1`.
Vec2 bezierCurve(float t, Vec2 p0, Vec2 p1, Vec2 p2);
/// The rotation that turns the direction (1, 0) to `targetDir`, in degrees above -180 and up to 180.
float getTargetRotation(Vec2 targetDir);

// These work in the horizontal x-z plane.

float VectorSqrMagnitude(Vec3 a);
float VectorSqrMagnitude(Vec3 a, Vec3 b);
/// The Manhattan distance.
float absSub(float x1, float z1, float x2, float z2);
/// Whether two segments cross between their ends; parallel ones never do. If so, `intersectPoint` is that point of the
/// first, and `dist` its distance from `a1`; otherwise `dist` is 0.
bool LineIntersection(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, float& dist, Vec3& intersectPoint);

} // namespace Zumbrel::MathHelper
