/*
 * Builds the lobby's effects as trees of objects with animations, and registers each builder under
 * a template name. Events at the end of the clips hand control back to the components: the gold
 * popup disposes of itself, the boost badge goes from its opening to its loop, and its closing
 * clip switches it off.
 */
#include "engine/motion/Animator.h"
#include "game/club/effects/ClubEffects.h"
#include "game/club/effects/GoldGainEvents.h"
#include "game/field/effects/EffectLayouts.h"
#include "game/ui/effects/CommonEffect.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

using namespace Kit;

namespace {

// The sparks get half of the size given to the flashes, so 3 becomes 1.5 and 4.5 becomes 2.25; the
// confetti does not depend on it.
void buildCheer(Object& root, Hue hue, float size) {
    Object& effect = CommonEffect::build(root, 1);
    const Color light = swatch(hue).light;
    EffectKit::addFlash(effect, "fx_glow", light, size, 0.5f);
    EffectKit::addFlash(effect, "fx_ring", light, size, 0.4f);
    EffectKit::addSparks(effect, swatch(Hue::Yellow).light, 14, size / 2);
    EffectKit::addDebris(effect, "fx_confetti", light, swatch(Hue::Cyan).light, 12);
}

} // namespace

void DancerGoldGainEffect::build(Object& root) {
    constexpr float kDisposeTime = 1;
    auto& self = root.add<DancerGoldGainEffect>();
    self.m_textGold = addLabel(root, "Gold", at(0, 56, 200, 48), Style::Heading.sized(32));
    Object& label = self.m_textGold->object();
    // The label reaches full size after 0.2 seconds and starts to fade only at 0.7, which leaves
    // half a second to read it. The popup is disposed of at second 1, just as its opacity reaches
    // 0.
    root.add<Animator>()
        .addState("Rise", kDisposeTime)
        .track(label, Channel::Y, {{0, 0}, {kDisposeTime, 50, Ease::OutQuad}})
        .track(label, Channel::Scale, {{0, 0.4f}, {0.2f, 1, Ease::OutBack}})
        .track(label, Channel::Opacity, {{0.7f, 1}, {kDisposeTime, 0}})
        .event(kDisposeTime, [&self] { self.Dispose(); });
}

void GoldBoostEffect::build(Object& root) {
    constexpr float kPopSeconds = 0.4f;
    auto& self = root.add<GoldBoostEffect>();
    Object& badge = addGroup(root, "Badge", sized(150, 60));
    addGlow(badge, sized(260, 170), Hue::Yellow);
    addPanel(badge, "Pill", sized(150, 56), Panel::Pill);
    addIcon(badge, "Icon", fromLeft(22, 2, 72), "icon_speed");
    self.m_boostTime = addLabel(badge, "Seconds", at(24, 2, 80, 44), Style::Gold.sized(30));

    self.m_ani = root.add<Animator>();
    // Scale starts and ends at 1, so the loop repeats without a jump.
    self.m_ani->addState(eGoldBoostAnimationName::Running, 0.5f)
        .track(badge, Channel::Scale, {{0, 1}, {0.12f, 1.06f}, {0.5f, 1}})
        .loop();
    // Ends at scale 1, where the running loop begins.
    self.m_ani->addState(eGoldBoostAnimationName::Start, kPopSeconds)
        .track(badge, Channel::Scale, {{0, 0}, {kPopSeconds, 1, Ease::OutBack}})
        .event(kPopSeconds, [&self] { self.onStartEvent(); });
    // The object is switched off only when the badge has shrunk to nothing.
    self.m_ani->addState(eGoldBoostAnimationName::End, kPopSeconds)
        .track(badge, Channel::Scale, {{0, 1}, {kPopSeconds, 0, Ease::InBack}})
        .event(kPopSeconds, [&self] { self.onEndEvent(); });
}

void registerClubEffects(Templates& templates) {
    templates.add("Effect/UIGoodsItemObject", UIGoodsItemObject::build);
    templates.add("Effect/Eff_DancerGoldGain", DancerGoldGainEffect::build);
    templates.add("Effect/Eff_UpgradeCharacter", [](Object& root) { buildCheer(root, Hue::Green, 3); });
    templates.add("Effect/Eff_BuyCharacter", [](Object& root) { buildCheer(root, Hue::Pink, 4.5f); });
    templates.add("Effect/EffectDoubleSpeed", GoldBoostEffect::build);
}

} // namespace Glimmerstep
