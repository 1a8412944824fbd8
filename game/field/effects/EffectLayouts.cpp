/*
 * Builds the templates of the board's effects out of a few shared pieces: glowing sprites,
 * flashes, sparks and debris. registerBoardEffects ties each template name to a builder, which
 * hangs its pieces on the root it is given. Bursts and blasts go through BlockEffect::build, whose
 * duration must cover their longest piece, since the effect is disposed of when it runs out. The
 * bolt and the score number are pooled types of their own, and their builders fill in the pointers
 * that initialize uses later.
 */
#include "game/field/effects/EffectLayouts.h"

#include "engine/draw/LightningLine.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "game/field/FieldSorting.h"
#include "game/field/effects/BlockEffect.h"
#include "game/field/effects/BlockLightningEffect.h"
#include "game/field/effects/BlockScoreEffect.h"
#include "game/field/grid/Coord.h"

#include <array>

namespace Glimmerstep {

namespace EffectKit {

// The size is set on an inner child and the outer object is returned at its own scale. A Scale
// track on the outer one therefore works as a fraction of `size` instead of overwriting it.
Object& addGlowingSprite(Object& parent, const char* sprite, Color color, Vec2 size) {
    Object& holder = parent.addChild(sprite);
    SpriteRenderer& renderer = holder.addChild("Sprite").add<SpriteRenderer>(sprite);
    renderer.setColor(color);
    renderer.setBlend(Blend::Additive);
    // Turns world units into points and divides by the sprite's own size: a sprite twice as wide
    // as wanted gets 0.5. Without a sprite there is no size to divide by, and the scale stays as
    // it is.
    if (renderer.sprite())
        renderer.object().setScale(size * kPointsPerUnit / renderer.sprite()->size);
    return holder;
}

void addFlash(Object& parent, const char* sprite, Color color, float size, float duration) {
    Object& flash = addGlowingSprite(parent, sprite, color, Vec2(size));
    // The keys are fractions of the full size, so a flash of size 1.5 starts at 0.45. Each flash
    // has its own animator, which lets flashes of different lengths share one effect.
    flash.add<Animator>()
        .addState("Flash", duration)
        .track(flash, Channel::Scale, {{0, 0.3f}, {duration, 1, Ease::OutCubic}})
        .track(flash, Channel::Opacity, {{0, 1}, {duration, 0, Ease::InQuad}});
}

void addSparks(Object& parent, Color color, int count, float reach) {
    constexpr float kDrag = 5;
    // Drag that slows a spark in proportion to its speed lets it travel speed / kDrag in the end,
    // so multiplying by kDrag makes the fastest ones approach `reach`. For a reach of 0.7 they
    // start at 3.5 units a second, and the slowest, at half that, get about half as far.
    const float speed = reach * kPointsPerUnit * kDrag;
    parent.addChild("Sparks").add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx_spark",
                                                                           .burst = count,
                                                                           .lifetime{0.3f, 0.55f},
                                                                           .speed{speed / 2, speed},
                                                                           .size{22, 44},
                                                                           .spin{-180, 180},
                                                                           .drag = kDrag,
                                                                           .colors{color, Color::white()},
                                                                           .sizeOverLife{{0.4f, 1}, {1, 0}}});
}

void addDebris(Object& parent, const char* sprite, Color color, Color otherColor, int count) {
    // Speeds, sizes and gravity are in points here. A bit thrown straight up at 380 peaks after
    // 380 / 1300, about 0.29 seconds, some 56 points up, so even the shortest lifetime of 0.4
    // shows it falling. Normal blending keeps the bits solid, where the other pieces add light.
    parent.addChild("Debris").add<ParticleSystem>(ParticleSystem::Settings{.sprite = sprite,
                                                                           .blend = Blend::Normal,
                                                                           .burst = count,
                                                                           .area{36, 36},
                                                                           .lifetime{0.4f, 0.6f},
                                                                           .speed{160, 380},
                                                                           .angle{-20, 200},
                                                                           .size{16, 30},
                                                                           .spin{-500, 500},
                                                                           .gravity{0, -1300},
                                                                           .colors{color, otherColor}});
}

} // namespace EffectKit

namespace {

using namespace EffectKit;

// As long as the longest-lived debris; a smaller value would cut the last bits off in mid-air.
constexpr float kEffectTime = 0.6f;
constexpr Color kNeonPink = Color::hex(0xff5fc8);
constexpr Color kNeonCyan = Color::hex(0x5fdcff);
constexpr Color kFire = Color::hex(0xff8a2a);
constexpr Color kGold = Color::hex(0xffee70);

/// What a hit block bursts into.
struct Burst {
    // Completes the template name, so it has to be unique among the bursts.
    const char* name;
    const char* debris;
    // Both colours are written as 0xRRGGBB. The lighter one tints the ring and sparks, the base
    // one the glow, and debris mixes the two.
    std::uint32_t light;
    std::uint32_t base;
    // Adds two flashes and three sparks, and in return lowers the debris from 10 bits to 6.
    bool glows;
};

// The size has to match the rows: a spare entry would compile, but with a null name that
// registration then reads. The table must also live as long as the templates, whose builders refer
// to its entries.
constexpr std::array<Burst, 14> kBursts{{
    {"Red", "fx_shard", 0xff7aa8, 0xff2e74, true},
    {"Orange", "fx_shard", 0xffab4d, 0xff7a1a, true},
    {"Yellow", "fx_shard", 0xffee70, 0xffd21f, true},
    {"Green", "fx_shard", 0x86f76e, 0x2fd657, true},
    {"Blue", "fx_shard", 0x7aeaff, 0x1fbfff, true},
    {"Purple", "fx_shard", 0xd79bff, 0xad52ff, true},
    {"Disco", "fx_confetti", 0xffffff, 0xd79bff, true},
    {"Jelly", "fx_drop", 0xff7aa8, 0x7aeaff, true},
    {"Ice", "fx_shard", 0xffffff, 0xa8e6ff, false},
    {"Cage", "fx_confetti", 0xe4defc, 0x9a90c8, false},
    {"Crate", "fx_confetti", 0xe0a060, 0x9a5a28, false},
    {"Speaker", "fx_note", 0xe4defc, 0x7aeaff, false},
    {"Honey", "fx_drop", 0xffd85a, 0xffa51f, false},
    {"Slime", "fx_drop", 0xb8ff6e, 0x4fc82f, false},
}};

void buildBurst(Object& root, const Burst& burst) {
    const Color light = Color::hex(burst.light);
    const Color base = Color::hex(burst.base);
    Object& effect = BlockEffect::build(root, kEffectTime);
    if (burst.glows) {
        addFlash(effect, "fx_glow", base.withAlpha(0.7f), 1.5f, 0.3f);
        addFlash(effect, "fx_ring", light, 1.2f, 0.3f);
        addSparks(effect, light, 3, 0.7f);
    }
    addDebris(effect, burst.debris, light, base, burst.glows ? 6 : 10);
}

// Unturned, the beam runs up and down. It is long enough to cross the board from either end.
void buildLineBlast(Object& root) {
    // The distance between the centres of the first and last cell of a full row: 8 cell sides if
    // the grid were 9 wide.
    constexpr float kReach = kCellSide * (kMaxGridSide - 1);
    constexpr float kTime = 0.4f;

    Object& effect = BlockEffect::build(root, kTime);
    // The pieces are laid out along x and turned as a whole, so in the tracks below X and ScaleX
    // mean along the beam, and ScaleY means its thickness.
    Object& line = effect.addChild("Line").setRotation(90);
    AnimationState& blast = line.add<Animator>().addState("Blast", kTime);
    for (const auto& [color, width] : {std::pair(kNeonPink, 1.1f), std::pair(Color::white(), 0.3f)}) {
        // The beam is centred on the effect, so 2.3 reaches gives 1.15 to each side, a little past
        // the far cell's centre when fired from the edge.
        Object& beam = addGlowingSprite(line, "fx_beam", color, {2.3f * kReach, width});
        // The beam shoots out to full length in 0.12 seconds, then thins to nothing exactly when
        // the effect ends.
        blast.track(beam, Channel::ScaleX, {{0, 0.2f}, {0.12f, 1, Ease::OutQuad}})
            .track(beam, Channel::ScaleY, {{0, 0.6f}, {0.08f, 1}, {kTime, 0, Ease::InQuad}});
    }
    for (const float degrees : {0.0f, 180.0f}) {
        // Each comet sits under a parent turned by 0 or 180 degrees, so one and the same X track
        // sends them opposite ways.
        Object& comet =
            addGlowingSprite(line.addChild("Way").setRotation(degrees), "fx_streak", kNeonCyan, {2.2f, 0.8f});
        // At 0.2 of 0.3 seconds a comet has covered two thirds of the way, and it fades over the
        // last third.
        blast.track(comet, Channel::X, {{0, 0}, {0.3f, kReach, Ease::Linear}})
            .track(comet, Channel::Opacity, {{0.2f, 1}, {0.3f, 0}});
    }
    addFlash(effect, "fx_glow", kNeonPink, 2, 0.25f);
}

// Everything grows with the blast's width. For 3 cells, `size` is 3 cell sides, the large glow
// spans 6, and 18 sparks fly about 2.4; for 5 cells there are 30 sparks that fly about 4.
void buildBombBlast(Object& root, int cellsAcross) {
    const float size = kCellSide * float(cellsAcross);
    Object& effect = BlockEffect::build(root, kEffectTime);
    addFlash(effect, "fx_glow", kFire, 2 * size, 0.45f);
    addFlash(effect, "fx_rays", kGold, 1.5f * size, 0.35f);
    addFlash(effect, "fx_shockwave", kNeonPink, 1.5f * size, 0.45f);
    addFlash(effect, "fx_glow", Color::white(), size, 0.25f);
    addSparks(effect, kGold, 6 * cellsAcross, 0.8f * size);
}

void buildChangeSymbol(Object& root) {
    Object& effect = BlockEffect::build(root, kEffectTime);
    addFlash(effect, "fx_rays", kGold, 1.8f, 0.45f);
    addFlash(effect, "fx_ring", Color::white(), 1.3f, 0.35f);
    addSparks(effect, kGold, 6, 0.7f);
}

} // namespace

void BlockLightningEffect::build(Object& root) {
    BlockLightningEffect& bolt = root.setSorting(FieldSorting::Effects).add<BlockLightningEffect>();
    bolt.m_effect = &root.addChild("Bolt").add<LightningLine>(13.0f);
    bolt.m_effect->setColor(kNeonCyan);

    // The halo stays at the root's origin, which initialize moves to the target, so it glows
    // around the end that is struck.
    Object& halo = addGlowingSprite(root, "fx_glow", kNeonCyan.withAlpha(0.7f), Vec2(1.2f));
    root.add<Animator>()
        .addState("Crackle", 0.16f)
        .track(halo, Channel::Scale, {{0, 0.8f}, {0.08f, 1.1f}, {0.16f, 0.8f}})
        .loop();
}

// Made for the play screen, so it is measured in points and does not shake with the board.
void BlockScoreEffect::build(Object& root) {
    constexpr float kTime = 0.7f;
    // A size other than zero is what makes placeEffect treat the number as a screen effect and put
    // it on the canvas.
    constexpr Vec2 kBox{160, 48};
    constexpr float kRise = 42;

    BlockScoreEffect& number = root.setSize(kBox).add<BlockScoreEffect>();
    Object& label = root.addChild("Number");
    number.m_disposeTime = kTime;
    number.m_score = &label.add<Text>(
        "",
        TextStyle{.size = 29, .bottomColor = Color::white(), .outline = 0.14f, .outlineColor = kInk, .drop = 0.06f});
    // The tracks move the label and not the root, whose position and scale placeEffect sets. The
    // number pops up within 0.2 seconds, stays opaque until 0.45, and is gone at 0.7, when it is
    // disposed of.
    root.add<Animator>()
        .addState("Float", kTime)
        .track(label, Channel::Scale, {{0, 0.3f}, {0.2f, 1, Ease::OutBack}})
        .track(label, Channel::Y, {{0, 0}, {kTime, kRise, Ease::OutQuad}})
        .track(label, Channel::Opacity, {{0.45f, 1}, {kTime, 0}});
}

void registerBoardEffects(Templates& templates) {
    for (const Burst& burst : kBursts)
        templates.add(std::string("Effect/Eff_Match_") + burst.name,
                      [&burst](Object& root) { buildBurst(root, burst); });
    templates.add("Effect/Eff_Match_Line", buildLineBlast);
    // The number is the width of the blast in cells.
    templates.add("Effect/Eff_Match_Can", [](Object& root) { buildBombBlast(root, 3); });
    templates.add("Effect/Eff_Match_BigCan", [](Object& root) { buildBombBlast(root, 5); });
    templates.add("Effect/Eff_Change_Symbol", buildChangeSymbol);
    templates.add("Effect/Eff_Lightning", BlockLightningEffect::build);
    templates.add("Effect/Eff_BlockScore", BlockScoreEffect::build);
}

} // namespace Glimmerstep
