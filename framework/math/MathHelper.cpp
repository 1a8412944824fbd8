/*
 * Small geometry helpers without state: tolerant comparison, interpolation, angles, and distances
 * and segment crossing on the x-z plane.
 */
#include "framework/math/MathHelper.h"

#include <algorithm>
#include <cmath>

namespace Zumbrel::MathHelper {

namespace {

constexpr float kEpsilon = 0.000001f;

float crossXZ(Vec3 a, Vec3 b) {
    return a.x * b.z - a.z * b.x;
}

bool isBetweenEnds(float t) {
    return t > 0.0f && t < 1.0f;
}

} // namespace

bool equal(float a, float b) {
    return std::abs(b - a) <= kEpsilon;
}

// From 1 up `b` itself is returned, so the end is reached without rounding error.
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return t >= 1.0f ? b : a + (b - a) * std::max(t, 0.0f);
}

Vec2 bezierCurve(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t);
}

// The angle is taken for the upper half plane and then mirrored: (0, -1) gives 90 first and -90 in
// the end.
float getTargetRotation(Vec2 targetDir) {
    const float angle = glm::degrees(std::atan2(std::abs(targetDir.y), targetDir.x));
    return targetDir.y < 0.0f ? -angle : angle;
}

float VectorSqrMagnitude(Vec3 a) {
    return a.x * a.x + a.z * a.z;
}

float VectorSqrMagnitude(Vec3 a, Vec3 b) {
    return VectorSqrMagnitude(a - b);
}

float absSub(float x1, float z1, float x2, float z2) {
    return std::abs(x2 - x1) + std::abs(z2 - z1);
}

bool LineIntersection(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, float& dist, Vec3& intersectPoint) {
    dist = 0.0f;
    const Vec3 alongA = a2 - a1;
    const Vec3 alongB = b2 - b1;
    const float determinant = crossXZ(alongA, alongB);
    if (determinant == 0.0f)
        return false;

    // Each value is the fraction along its segment. For A from (0, 0) to (4, 0) and B from (1, -1)
    // to (1, 1) in x-z, the determinant is 8, `onA` is 2 / 8 = 0.25 and the point is (1, 0).
    const float onA = crossXZ(alongB, a1 - b1) / determinant;
    const float onB = crossXZ(alongA, a1 - b1) / determinant;
    if (!isBetweenEnds(onA) || !isBetweenEnds(onB))
        return false;

    // The crossing is decided in x-z alone, but this length includes the height difference of A.
    dist = onA * glm::length(alongA);
    intersectPoint = a1 + onA * alongA;
    return true;
}

} // namespace Zumbrel::MathHelper
