#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    /// The point at a fraction of the way from `min` (0, 0) to `max` (1, 1).
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float distance) { return {distance, distance, distance, distance}; }
};

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline Color mix(Color from, Color to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), glm::mix(from.a, to.a, t)};
}

/// Maps the points of one plane into another: scale, rotation and shift.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales first, then turns anticlockwise, then shifts.
    static Transform of(Vec2 position, float degrees, Vec2 scale);

    Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    /// The transform that applies `inner` first and this one second.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    /// False once a scale of zero has collapsed the plane; `inverse` then maps everything to the origin.
    bool isInvertible() const { return xAxis.x * yAxis.y != xAxis.y * yAxis.x; }
    Transform inverse() const;
    Vec2 scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
    /// The smallest rectangle that holds `rect` once it is mapped.
    Rect bounds(const Rect& rect) const;
};

} // namespace Engine
