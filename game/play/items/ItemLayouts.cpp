/*
 * Builds in code the objects that the item actions and their effects are instantiated from. Each
 * effect builder adds sprites and particles and drives them with one animator, whose key times and
 * events have to agree with the waits in the actions. Children that must appear later start
 * inactive and are switched on by a track, an event or the action itself. `registerItemTemplates`
 * ties every builder to the name it is looked up by.
 */
#include "engine/draw/SpriteRenderer.h"
#include "game/field/FieldSorting.h"
#include "game/field/effects/BlockEffect.h"
#include "game/field/effects/EffectLayouts.h"
#include "game/foundation/Names.h"
#include "game/play/items/ItemActions.h"
#include "game/ui/kit/Theme.h"

namespace Glimmerstep {

namespace {

using namespace EffectKit;
using Kit::Hue;

Color lightOf(Hue hue) {
    return Kit::swatch(hue).light;
}

Object& addPicture(Object& parent, const char* sprite) {
    return parent.addChild(sprite).add<SpriteRenderer>(sprite).object();
}

// The bomb drops onto its block and throbs ever faster, and then four beams burst from it.
void buildCrossBomb(Object& root) {
    constexpr float kFuse = ItemActionDestroyCross::kFuseSeconds;
    // The half second after the fuse leaves room for the 0.45 second flashes, so the effect lasts
    // 1.7 seconds in all.
    constexpr float kTime = kFuse + 0.5f;
    Object& effect = BlockEffect::build(root, kTime);
    Object& bomb = addPicture(effect, "item_destroycross");
    Object& blast = effect.addChild("Blast").setActive(false);
    // Each arm is a glow squashed to a flat bar through the centre, so two bars at right angles
    // give the four beams.
    for (const float degrees : {0.0f, 90.0f})
        addFlash(blast.addChild("Arm").setRotation(degrees).setScale({1, 0.3f}), "fx_glow", lightOf(Hue::Yellow), 5,
                 0.45f);
    addFlash(blast, "fx_shockwave", lightOf(Hue::Pink), 3.4f, 0.45f);
    addSparks(blast, lightOf(Hue::Orange), 18, 1.8f);
    effect.add<Animator>()
        .addState("Fuse", kTime)
        .track(bomb, Channel::Y, {{0, 3}, {0.4f, 0, Ease::OutBounce}})
        .track(bomb, Channel::Scale, {{0.4f, 1}, {0.6f, 1.2f}, {0.8f, 1}, {0.92f, 1.3f}, {1.02f, 1.05f}, {kFuse, 1.6f}})
        .track(bomb, Channel::Active, {{0, 1}, {kFuse, 0, Ease::Step}})
        .track(blast, Channel::Active, {{0, 0}, {kFuse, 1, Ease::Step}});
}

// The roller always moves along its own Y axis, and the rotated parent turns that motion: 0
// degrees strokes up and down, 90 degrees from side to side. Glow and drops are not under that
// parent and stay unrotated.
void buildPaintStroke(Object& root, float degrees) {
    constexpr float kTime = 0.55f;
    Object& effect = BlockEffect::build(root, kTime);
    addFlash(effect, "fx_glow", lightOf(Hue::Pink), 1.8f, kTime);
    addDebris(effect, "fx_drop", lightOf(Hue::Cyan), lightOf(Hue::Yellow), 8);
    Object& roller = addPicture(effect.addChild("Way").setRotation(degrees), "fx_roller");
    roller.add<Animator>()
        .addState("Stroke", kTime)
        .track(roller, Channel::Y, {{0, 0.2f}, {0.2f, -0.7f}, {0.4f, 0.1f}})
        .track(roller, Channel::Opacity, {{0, 0}, {0.06f, 1}, {0.4f, 1}, {kTime, 0}});
}

void buildTornado(Object& root, Hue hue) {
    constexpr float kTime = 1.7f;
    // Swirl and funnel share this curve, so they grow in 0.35 seconds, hold until 1.3 and vanish
    // together at 1.7.
    const Curve comeAndGo{{0, 0}, {0.35f, 1, Ease::OutBack}, {1.3f, 1}, {kTime, 0, Ease::InBack}};
    Object& effect = BlockEffect::build(root, kTime);
    Object& swirl = addGlowingSprite(effect, "fx_swirl", Kit::swatch(hue).base, Vec2(6.5f));
    Object& funnel = addGlowingSprite(effect, "fx_tornado", lightOf(hue), {2.8f, 3.6f});
    // The swirl makes about 3.6 turns (1300 degrees) at constant speed, while the funnel rocks 7
    // degrees to either side about 3.5 times a second.
    effect.add<Animator>()
        .addState("Whirl", kTime)
        .track(swirl, Channel::Scale, comeAndGo)
        .track(swirl, Channel::Rotation, {{0, 0}, {kTime, -1300, Ease::Linear}})
        .track(funnel, Channel::Scale, comeAndGo)
        .drive([&funnel](float time) { funnel.setRotation(7 * std::sin(22 * time)); });
}

// For actions that need no objects of their own; their visuals come from separate effects.
template <class Kind>
void buildPlainAction(Object& root) {
    root.add<Kind>();
}

} // namespace

void ItemHammerEffect::build(Object& root) {
    // The rotation key and the event below share this time, so sound, sparks and the hit on the
    // block fall on the frame in which the hammer lands.
    constexpr float kBlow = 0.42f;
    // The object outlives the blow by 0.58 seconds, enough for the 0.35 second shockwave to finish
    // before the root destroys itself.
    constexpr float kDisposeTime = 1;
    auto& self = root.setSorting(FieldSorting::Effects).add<ItemHammerEffect>();
    Object& hammer = addPicture(root, "fx_hammer").setLocalPosition({1.05f, 0.35f});
    // Kept inactive until `onParticleEvent`, so the impact does not show during the swing.
    self.m_particle = root.addChild("Impact").setActive(false);
    addFlash(*self.m_particle, "fx_shockwave", lightOf(Hue::Yellow), 2.4f, 0.35f);
    addSparks(*self.m_particle, lightOf(Hue::Yellow), 12, 1.3f);
    root.add<Animator>()
        .addState("Swing", kDisposeTime)
        .track(hammer, Channel::Rotation,
               {{0, 15}, {0.3f, -35}, {kBlow, 90, Ease::InCubic}, {0.65f, 55, Ease::OutQuad}})
        .track(hammer, Channel::Opacity, {{0, 0}, {0.1f, 1}, {0.55f, 1}, {0.75f, 0}})
        .event(kBlow, [&self] { self.onParticleEvent(); })
        .event(kDisposeTime, [&root] { root.destroy(); });
}

void ItemActionChangeBlock::build(Object& root) {
    auto& self = root.add<ItemActionChangeBlock>();
    self.m_moveAccel = {{0, 0}, {1, 1}};
    // The hand is hidden until `coRun` has placed it on the held block. The tracks below animate
    // the paw, a child, which leaves the hand's own position free to follow that block.
    Object& hand = root.addChild("Hand").setSorting(FieldSorting::Effects).setActive(false);
    Object& paw = addPicture(hand, "bear_paw").setLocalPosition({0.1f, -0.25f}).setRotation(18).setScale(0.8f);
    self.m_ani = hand.add<Animator>();
    // State names and lengths are a contract with `coRun`, which plays them by name and waits
    // `kGrabSeconds` and `kLetGoSeconds` for them.
    self.m_ani->addState("ItemBearHand_Start", kGrabSeconds)
        .track(paw, Channel::Y, {{0, -1.6f}, {0.4f, 0, Ease::OutCubic}})
        .track(paw, Channel::Scale, {{0.35f, 1.25f}, {0.55f, 1}})
        .track(paw, Channel::Opacity, {{0, 0}, {0.2f, 1}});
    self.m_ani->addState("ItemBearHand_End", kLetGoSeconds)
        .track(paw, Channel::Y, {{0, 0}, {kLetGoSeconds, -1.6f, Ease::InQuad}})
        .track(paw, Channel::Opacity, {{0.1f, 1}, {kLetGoSeconds, 0}});
}

void registerItemTemplates(Templates& templates) {
    templates.add("Item/ItemActionHammer", buildPlainAction<ItemActionHammer>);
    templates.add("Item/ItemActionChangeColor", buildPlainAction<ItemActionChangeColor>);
    templates.add("Item/ItemActionShuffle", buildPlainAction<ItemActionShuffle>);
    templates.add("Item/ItemActionChangeBlock", ItemActionChangeBlock::build);
    templates.add("Item/ItemActionDestroyCross", buildPlainAction<ItemActionDestroyCross>);

    // Effects are registered under their pool name with the "Effect/" prefix, so the constants
    // passed to `BlockEffect::show` carry no prefix themselves.
    const auto addEffect = [&](const char* name, Builder builder) {
        templates.add(std::string("Effect/") + name, std::move(builder));
    };
    addEffect(ePoolEffect::ItemDestroyCross, buildCrossBomb);
    addEffect(ePoolEffect::ItemPaintingHoEffect, [](Object& root) { buildPaintStroke(root, 90); });
    addEffect(ePoolEffect::ItemPaintingVerEffect, [](Object& root) { buildPaintStroke(root, 0); });
    // Cyan is the whirl of a shuffle that the field starts by itself, pink that of the player's
    // item.
    addEffect(ePoolEffect::TornadoBasicSymbolEffect, [](Object& root) { buildTornado(root, Hue::Cyan); });
    addEffect(ePoolEffect::TornadoBombSymbolEffect, [](Object& root) { buildTornado(root, Hue::Pink); });
}

} // namespace Glimmerstep
