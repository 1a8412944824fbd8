/*
 * Builds the curtain from two drapes and an emblem, and defines the three states that `UILoading`
 * plays. The drapes' X is an offset from the closed position, so 0 is shut and `kDrapeTravel`
 * outwards is open.
 */
#include "game/scenes/UILoading.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

namespace {

constexpr float kSeconds = 0.45f;
constexpr float kEmblemShrinkSeconds = 0.22f;
constexpr float kDrapeTravel = 370;
constexpr float kEmblemTurn = 140;

/// Half of the screen, from its `side` (-1 or 1) to just over the middle.
Object& addDrape(Object& root, std::string name, float side) {
    Object& drape = root.addChild(std::move(name));
    drape.setAnchors(side < 0 ? Anchor::BottomLeft : Anchor::Bottom, side < 0 ? Anchor::Top : Anchor::TopRight);
    // The cloth reaches 1 point past each edge, so the halves overlap in the middle. The scale
    // mirrors the right one: side 1 gives -1.
    Kit::addGroup(drape, "Cloth").stretch({.left = -1, .right = -1}).setScale({-side, 1}).add<Image>("curtain_drape");
    return drape;
}

} // namespace

void UILoading::build(Object& root) {
    auto& self = root.add<UILoading>();
    root.stretch().setSorting(SortingLayer::Curtain);
    Object& left = addDrape(root, "Left", -1);
    Object& right = addDrape(root, "Right", 1);
    Object& emblem = Kit::addImage(root, "Emblem", Kit::sized(300), "curtain_emblem").object();

    auto& animator = root.add<Animator>();
    // The curtain has to move even when game time is slowed or stopped.
    animator.setUnscaled(true);
    // The drapes meet at 0.36 seconds, while the emblem grows from 0.18 to 0.45; the callback
    // comes when both are done.
    animator.addState(kShowState, kSeconds)
        .track(left, Channel::X, {{0, -kDrapeTravel}, {0.36f, 0, Ease::OutCubic}})
        .track(right, Channel::X, {{0, kDrapeTravel}, {0.36f, 0, Ease::OutCubic}})
        .track(emblem, Channel::Scale, {{0.18f, 0}, {kSeconds, 1, Ease::OutBack}})
        .track(emblem, Channel::Rotation, {{0.18f, kEmblemTurn}, {kSeconds, 0, Ease::OutQuad}})
        .event(kSeconds, [&self] { self.onEventShowEnd(); });
    animator.addState(kRestState, kSeconds)
        .track(left, Channel::X, {{0, 0}})
        .track(right, Channel::X, {{0, 0}})
        .track(emblem, Channel::Scale, {{0, 1}});
    // The emblem is gone by 0.22 seconds, before the drapes are fully apart at 0.45 and the
    // curtain is destroyed.
    animator.addState(kCloseState, kSeconds)
        .track(left, Channel::X, {{0, 0}, {kSeconds, -kDrapeTravel, Ease::InQuad}})
        .track(right, Channel::X, {{0, 0}, {kSeconds, kDrapeTravel, Ease::InQuad}})
        .track(emblem, Channel::Scale, {{0, 1}, {kEmblemShrinkSeconds, 0, Ease::InBack}})
        .event(kSeconds, [&self] { self.onEventCloseEnd(); });
    self.m_animator = animator;
}

} // namespace Glimmerstep
