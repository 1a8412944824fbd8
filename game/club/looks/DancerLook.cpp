/*
 * Builds a dancer from separate pictures hung on joints, with two looping states: a dark wait and
 * a dance in full colour. The rig has to be complete before the states are added, because the
 * tracks refer to its joints and the tint gathers the sprites below the figure. Lengths are
 * written in points and scaled by one unit for the chosen space, while angles and facing are not.
 * The caller gets the animator, whose trigger starts the dance, and an empty object over the head.
 */
#include "game/club/looks/DancerLook.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "game/club/looks/Dances.h"
#include "game/ui/kit/Theme.h"

#include <fmt/format.h>

namespace Glimmerstep {

namespace {

// In points: the hips and the belly from the feet, the shoulders and the head from the belly.
constexpr Vec2 kHip{15, 48};
constexpr Vec2 kBelly{0, 72};
constexpr Vec2 kShoulder{28, 17};
constexpr Vec2 kNeck{0, 34};
// Offsets add up along the joints: at rest the head's picture sits 72 + 34 + 42 = 148 points above
// the feet.
constexpr Vec2 kHeadFromNeck{0, 42};
constexpr Vec2 kFigureSize{140, 210};
constexpr Vec2 kOverhead{0, 230};
constexpr float kRestingArms = 18;

constexpr Color kSilhouette{0.13f, 0.07f, 0.3f};

/// The joints of a figure.
struct Rig {
    // The rig only refers to these objects; they belong to the scene below the root.
    Object& figure;
    Object& leftLeg;
    Object& rightLeg;
    Object& chest;
    Object& leftArm;
    Object& rightArm;
    Object& neck;
};

/// `unit` is the length of a point.
Rig buildRig(Object& root, int dancerId, float unit) {
    const auto addJoint = [unit](Object& parent, const char* name, Vec2 points) -> Object& {
        return parent.addChild(name).setLocalPosition(points * unit);
    };
    const auto addPart = [&](Object& parent, const char* part, Vec2 points) -> Object& {
        return addJoint(parent, part, points).add<SpriteRenderer>(fmt::format("dancer{}_{}", dancerId, part)).object();
    };
    // Limbs are drawn for the right side.
    const auto mirror = [](Object& parent) -> Object& { return parent.addChild("Left").setScale({-1, 1}); };

    Object& figure = root.addChild("Figure");
    addPart(figure, "back", kBelly);
    // The flipped parent puts this hip at -15 and mirrors its rotation as well, so equal angles
    // spread both legs symmetrically.
    Object& leftLeg = addPart(mirror(figure), "leg", kHip);
    Object& rightLeg = addPart(figure, "leg", kHip);
    // Arms, body and neck hang from the chest, so a lean carries them along while the legs stay.
    Object& chest = addJoint(figure, "Chest", kBelly);
    Object& leftArm = addPart(mirror(chest), "arm", kShoulder);
    Object& rightArm = addPart(chest, "arm", kShoulder);
    addPart(chest, "body", Vec2(0));
    Object& neck = addJoint(chest, "Neck", kNeck);
    addPart(neck, "head", kHeadFromNeck);
    return {figure, leftLeg, rightLeg, chest, leftArm, rightArm, neck};
}

/// One member of the dance's poses over a whole round, back to the first pose.
Curve curveOf(const Dance& dance, float DancePose::*member, float unit = 1) {
    std::vector<Curve::Key> keys;
    // Runs one step past the last pose, and the modulo makes that step the first pose again. Four
    // poses of 0.5 seconds give keys at 0, 0.5, 1, 1.5 and 2, the last equal to the first. A dance
    // needs at least one pose, as the modulo divides by their number.
    for (std::size_t i = 0; i <= dance.poses.size(); ++i)
        keys.push_back({float(i) * dance.secondsPerPose, dance.poses[i % dance.poses.size()].*member * unit});
    return Curve(std::move(keys));
}

Action tinting(const Rig& rig, Color color) {
    // The sprites are gathered once, when the action is made, so a part added to the figure later
    // would keep its colour.
    return [parts = rig.figure.getAllInChildren<SpriteRenderer>(), color] {
        for (SpriteRenderer* part : parts)
            part->setColor(color);
    };
}

void addWaiting(Animator& animator, const Rig& rig) {
    const Action darken = tinting(rig, kSilhouette);
    // Also run at once, so that the figure is dark before the state's first event.
    darken();
    animator.addState("Wait", 3)
        .event(0, darken)
        .track(rig.leftArm, Channel::Rotation, {{0, kRestingArms}})
        .track(rig.rightArm, Channel::Rotation, {{0, kRestingArms}})
        .track(rig.neck, Channel::Rotation, {{0, -3}, {1.5f, 3}, {3, -3}})
        .loop();
}

void addDancing(Animator& animator, const Rig& rig, const Dance& dance, float unit) {
    // The length matches the last key of each curve, so the loop restarts just as the figure is
    // back in its first pose. Only step and jump are distances and take the unit.
    animator.addState("Dance", float(dance.poses.size()) * dance.secondsPerPose)
        .event(0, tinting(rig, Color::white()))
        .track(rig.leftArm, Channel::Rotation, curveOf(dance, &DancePose::leftArm))
        .track(rig.rightArm, Channel::Rotation, curveOf(dance, &DancePose::rightArm))
        .track(rig.leftLeg, Channel::Rotation, curveOf(dance, &DancePose::leftLeg))
        .track(rig.rightLeg, Channel::Rotation, curveOf(dance, &DancePose::rightLeg))
        .track(rig.chest, Channel::Rotation, curveOf(dance, &DancePose::lean))
        .track(rig.neck, Channel::Rotation, curveOf(dance, &DancePose::headTilt))
        .track(rig.figure, Channel::X, curveOf(dance, &DancePose::step, unit))
        .track(rig.figure, Channel::Y, curveOf(dance, &DancePose::jump, unit))
        .track(rig.figure, Channel::ScaleX, curveOf(dance, &DancePose::facing))
        .loop();
    // The name has to match the state added above.
    animator.addTrigger(DancerLook::kDanceTrigger, "Dance");
}

} // namespace

DancerLook DancerLook::build(Object& root, int dancerId, Space space) {
    const float unit = space == Space::World ? 1 / kPointsPerUnit : 1;
    // The rectangle rises from the feet, and so do the children, which would otherwise be anchored at its middle.
    root.setSize(kFigureSize * unit).setPivot(Anchor::Bottom);
    Object& ground = root.addChild("Ground").setAnchor(Anchor::Bottom);
    ground.addChild("Shadow")
        .setScale({1.9f, 0.4f})
        .add<SpriteRenderer>("ui_disc")
        .setColor(Kit::Palette::Night.withAlpha(0.4f));

    const Rig rig = buildRig(ground, dancerId, unit);
    Animator& animator = root.add<Animator>();
    addWaiting(animator, rig);
    addDancing(animator, rig, danceOf(dancerId), unit);
    // Hangs from the ground and not from the figure, so it neither jumps nor turns with the dance.
    return {animator, ground.addChild("Overhead").setLocalPosition(kOverhead * unit)};
}

} // namespace Glimmerstep
