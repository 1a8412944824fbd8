/*
 * Adds idle motions and the decorations that use them. A motion function reads the present value
 * of one property, stores it in a pose as the value at rest, and leaves it to IdleMotion to apply
 * that pose with an advancing phase. Scale, position, rotation or opacity must therefore be set
 * before the motion starts, because later changes to that property are overwritten on the next
 * animated frame.
 */
#include "game/ui/kit/Ornaments.h"

#include "engine/core/Time.h"
#include "game/ui/kit/Elements.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace Glimmerstep::Kit {

namespace {

/// Poses its object over and over with a phase that runs from 0, the pose at rest, to 1.
class IdleMotion : public Component {
public:
    using Pose = std::function<void(Object&, float phase)>;

    // The period divides the frame time, so it must not be 0.
    IdleMotion(float period, Pose pose) : m_period(period), m_pose(std::move(pose)) {}

    // Taking the fraction carries the remainder into the next round: with a period of 2 seconds, a
    // phase of 0.95 and a frame of 0.2 seconds give 1.05, which becomes 0.05. Unscaled time keeps
    // the motion going while the game is paused.
    void onAnimate() override { setPhase(glm::fract(m_phase + frameTime().unscaledDelta() / m_period)); }
    // Applies the pose for phase 0 at once, which is also where the motion resumes when it is
    // activated again.
    void onDeactivate() override { setPhase(0); }

private:
    void setPhase(float phase) {
        m_phase = phase;
        m_pose(object(), phase);
    }

    float m_period;
    Pose m_pose;
    float m_phase = 0;
};

/// 0, 1, 0, -1 and back to 0.
float wave(float phase) {
    return std::sin(phase * 2 * std::numbers::pi_v<float>);
}

/// Smoothly from 0 to 1 and back.
float swell(float phase) {
    // Half a sine turn, squared: phase 0.25 gives 0.5, and phase 0.5 gives 1. Squaring flattens
    // both ends, so the motion does not jerk where it starts over.
    const float half = wave(phase / 2);
    return half * half;
}

/// Spreads any number of points evenly over the unit square, without drawing on the game's random source.
Vec2 scatter(int index) {
    // The same index always gives the same point: 0 gives (0.1, 0.85), and 1 gives about (0.855,
    // 0.42), where the second coordinate has wrapped around from 1.42.
    constexpr Vec2 kStep{0.7548777f, 0.5698403f};
    return glm::fract(kStep * float(index) + Vec2(0.1f, 0.85f));
}

} // namespace

Component& pulse(Object& target, float growth, float period) {
    return target.add<IdleMotion>(period, [rest = target.scale(), growth](Object& object, float phase) {
        object.setScale(rest * (1 + growth * swell(phase)));
    });
}

Component& bob(Object& target, Vec2 reach, float period) {
    return target.add<IdleMotion>(period, [rest = target.anchoredPosition(), reach](Object& object, float phase) {
        object.setAnchoredPosition(rest + reach * wave(phase));
    });
}

Component& sway(Object& target, float degrees, float period) {
    return target.add<IdleMotion>(period, [rest = target.rotation(), degrees](Object& object, float phase) {
        object.setRotation(rest + degrees * wave(phase));
    });
}

Component& spin(Object& target, float period) {
    return target.add<IdleMotion>(
        period, [rest = target.rotation()](Object& object, float phase) { object.setRotation(rest - 360 * phase); });
}

Component& blink(Object& target, float lowestOpacity, float period) {
    return target.add<IdleMotion>(period, [rest = target.opacity(), lowestOpacity](Object& object, float phase) {
        object.setOpacity(glm::mix(rest, lowestOpacity, swell(phase)));
    });
}

Image& addGlow(Object& parent, const Box& box, Hue hue) {
    Image& glow = addImage(parent, "Glow", box, "ui_glow");
    glow.setColor(swatch(hue).base.withAlpha(0.8f));
    glow.setBlend(Blend::Additive);
    return glow;
}

Object& addRays(Object& parent, const Box& box, Hue hue) {
    Image& rays = addIcon(parent, "Rays", box, "ui_rays");
    rays.setColor(swatch(hue).light);
    rays.setBlend(Blend::Additive);
    return spin(rays.object()).object();
}

Object& addSparkles(Object& parent, const Box& box, int count) {
    constexpr float kPeriod = 2.2f;
    Object& sparkles = addGroup(parent, "Sparkles", box);
    for (int i = 0; i < count; ++i) {
        // Sizes repeat as 34, 27 and 20.
        const Box spot = from(scatter(i), 0, 0, float(34 - i % 3 * 7));
        Object& spark = addIcon(sparkles, "Spark", spot, "ui_sparkle").object().setScale(0);
        // The lead spreads the sparks over the period: with 5 of them, neighbours are 0.2 of it
        // apart, or 0.44 seconds.
        spark.add<IdleMotion>(kPeriod, [lead = float(i) / float(count)](Object& object, float phase) {
            // The negative half of the wave is cut to 0, so a spark shows for half of the period
            // and is gone for the other half.
            object.setScale(std::max(0.0f, wave(phase + lead)));
        });
    }
    return sparkles;
}

Object& addShine(Object& parent) {
    constexpr float kPeriod = 2.4f;
    // The gleam crosses in a part of the period and spends the rest out of sight.
    constexpr float kCrossing = 0.3f;
    // Read once, so the parent must have its final size by now.
    const float height = parent.size().y;
    Object& shine = parent.addChild("Shine").stretch({height / 5, height / 16, height / 5, height / 7});
    shine.setClipsChildren(true);

    Image& gleam = addImage(shine, "Gleam", fromLeft(-height / 2, 0, height), "ui_shine");
    gleam.setColor(Color::white().withAlpha(0.7f));
    // The way is the clip's width plus the gleam's own, so it starts and ends just out of sight.
    // With a clip 240 wide and a height of 80, its middle runs from -40 to 280 by phase 0.3, after
    // 0.72 seconds, and then travels on unseen beyond the clip.
    gleam.object().add<IdleMotion>(kPeriod, [height, way = shine.size().x + height](Object& object, float phase) {
        object.setAnchoredPosition({way * phase / kCrossing - height / 2, 0});
    });
    return shine;
}

Object& addPointingHand(Object& parent, std::string name, Vec2 tip) {
    Object& spot = addGroup(parent, std::move(name), {.offset = tip});
    Image& hand = addImage(spot, "Hand", at(4, -10, 88, 108), "hand_point");
    if (hand.sprite())
        hand.object().setPivot(hand.sprite()->pivot);
    // The hand moves inside the spot, not the spot itself, so the returned object stays still and
    // its position is free for the caller to change.
    bob(hand.object().setRotation(22), {-4, 10}, 0.8f);
    return spot;
}

} // namespace Glimmerstep::Kit
