/*
 * Draws a jagged, flickering bolt from a start point to an object. Each draw takes both ends to
 * the screen, builds a path of joints between them and lays two additive bands along it, a wide
 * tinted glow and a narrow white core. The path comes only from the ends, the width, the seed and
 * the time, so nothing is kept between frames.
 */
#include "engine/draw/LightningLine.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

constexpr double kShapesPerSecond = 20;
constexpr float kSegmentLength = 38;
constexpr int kFewestSegments = 3;
constexpr int kMostSegments = 40;
/// How far a joint may stray to the side, in points.
constexpr float kJaggedness = 18;
/// Fractions of the bolt's width.
constexpr float kGlowReach = 0.9f;
constexpr float kCoreReach = 0.22f;
constexpr float kTipWidth = 0.35f;

struct Joint {
    Vec2 position;
    /// At a right angle to the bolt, and as long as it is wide here.
    Vec2 across;
};

std::vector<Joint> jaggedPath(Vec2 start, Vec2 end, float width, Random random) {
    const float length = glm::distance(start, end);
    // A unit vector at a right angle to the bolt; the caller must see that the ends are apart, as
    // this divides by their distance.
    const Vec2 side = Vec2(start.y - end.y, end.x - start.x) / length;
    const int segments = glm::clamp(static_cast<int>(length / kSegmentLength), kFewestSegments, kMostSegments);
    std::vector<Joint> joints{{start, side * width * kTipWidth}};
    for (int i = 1; i < segments; ++i) {
        // Shifts of at most a quarter of a segment keep the joints in order and strictly between
        // the ends, so the sine below stays positive.
        const float along = (static_cast<float>(i) + random.range(-0.25f, 0.25f)) / static_cast<float>(segments);
        // Is 1 halfway and falls towards 0 at the ends, so the bolt stays close to its two fixed
        // points.
        const float slack = std::sqrt(std::sin(along * glm::pi<float>()));
        const float stray = random.range(-kJaggedness, kJaggedness) * slack;
        joints.push_back({glm::mix(start, end, along) + side * stray, side * width});
    }
    joints.push_back({end, side * width * kTipWidth});
    return joints;
}

/// Draws a band that is `color` along the path and fades to nothing at both edges.
void drawBand(DrawList& list, std::span<const Joint> path, float reach, Color color, Blend blend, const Rect& clip) {
    const auto middle = [&](const Joint& joint) { return Vertex{.position = joint.position, .color = color}; };
    for (const float offset : {-reach, reach}) {
        const auto edge = [&](const Joint& joint) {
            return Vertex{.position = joint.position + joint.across * offset, .color = color.withAlpha(0)};
        };
        // Neighbouring quads share a joint's points, so the band has no gaps where it bends.
        for (std::size_t i = 1; i < path.size(); ++i)
            list.add(Quad{middle(path[i - 1]), middle(path[i]), edge(path[i]), edge(path[i - 1])}, nullptr, blend,
                     clip);
    }
}

} // namespace

void LightningLine::setEndObject(Object* end) {
    m_end = end;
    m_seed = cosmeticRandom().next();
}

void LightningLine::draw(DrawList& list, const ObjectView& view) const {
    if (!m_end)
        return;
    const Transform toScreen = Camera::worldToScreen();
    const Vec2 start = toScreen(m_start);
    const Vec2 end = toScreen(m_end->position());
    if (glm::distance(start, end) < 1)
        return;

    // The shape holds for a twentieth of a second: at 1.23 seconds the number is 24, until 1.25
    // makes it 25.
    const auto shape = static_cast<std::uint64_t>(frameTime().elapsed() * kShapesPerSecond);
    const std::vector<Joint> path = jaggedPath(start, end, m_width, Random(m_seed + shape));
    const Color glow = tint(view);
    drawBand(list, path, kGlowReach, glow, Blend::Additive, view.clip);
    // Takes the tint's alpha, so that core and glow fade together.
    drawBand(list, path, kCoreReach, Color::white().withAlpha(glow.a), Blend::Additive, view.clip);
}

} // namespace Engine
