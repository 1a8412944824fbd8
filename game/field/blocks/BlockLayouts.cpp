/*
 * Builds the object trees that the block kinds use, and the animations that move them. Each build
 * adds its component to the root, calls buildBody for the common parts, then adds its own parts
 * and stores pointers to them in the component. Transforms are split over three levels: rails and
 * warps turn the root, the animator moves the body, and fixed offsets or the warning's pulse sit
 * on the sprite. Changing one level therefore does not overwrite another.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "game/field/FieldSorting.h"
#include "game/field/blocks/BlockChangerData.h"
#include "game/field/blocks/BlockDivisionData.h"
#include "game/field/blocks/BlockRailData.h"
#include "game/field/blocks/BlockTurnLimitData.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/field/effects/BlockEffect.h"
#include "game/field/effects/EffectLayouts.h"
#include "game/foundation/Names.h"

namespace Glimmerstep {

namespace {

constexpr Color kSlimeGreen = Color::hex(0x86f76e);
constexpr Color kWarpBlue = Color::hex(0x7aeaff);

void addLayerStates(Animator& animator, Object& body) {
    using namespace eBlockAnimationName;
    animator.addState(Idle, 0);
    // A squash and a rebound: at 0.05 seconds the body is 1.1 wide and 0.86 tall, at 0.13 it is
    // 0.97 and 1.04. The tracks end on the rest pose, so Idle can follow without a jump.
    animator.addState(DropEnd, 0.22f)
        .track(body, Channel::Y, {{0, 0}, {0.05f, -0.06f, Ease::OutQuad}, {0.13f, 0.035f}, {0.22f, 0}})
        .track(body, Channel::ScaleX, {{0, 1}, {0.05f, 1.1f, Ease::OutQuad}, {0.13f, 0.97f}, {0.22f, 1}})
        .track(body, Channel::ScaleY, {{0, 1}, {0.05f, 0.86f, Ease::OutQuad}, {0.13f, 1.04f}, {0.22f, 1}});
    // The one state that ends away from the rest pose: the body is left at scale 0.
    animator.addState(DoneMatching, 0.2f)
        .track(body, Channel::Scale, {{0, 1}, {0.06f, 1.25f, Ease::OutQuad}, {0.2f, 0, Ease::InQuad}});
    animator.addState(MakeBlock, 0.3f)
        .track(body, Channel::Scale, {{0, 0.5f}, {0.14f, 1.25f, Ease::OutQuad}, {0.3f, 1}});
    // The last keys are at 0.8 of 1.4 seconds, so the body rests for 0.6 seconds before each
    // repeat.
    animator.addState(Assistant, 1.4f)
        .track(body, Channel::Scale, {{0, 1}, {0.2f, 1.18f}, {0.4f, 1}, {0.6f, 1.18f}, {0.8f, 1}})
        .track(body, Channel::Rotation, {{0, 0}, {0.2f, 8}, {0.6f, -8}, {0.8f, 0}})
        .loop();
    animator.addState(TurnEnd, 0.4f).track(body, Channel::Opacity, {{0, 1}, {0.15f, 0.55f}, {0.4f, 1}});
}

/// A whirl over a block that is at work.
Object& addWorkEffect(Object& root, Color color) {
    Object& effect = root.addChild("Working").setSorting(FieldSorting::Effects);
    Object& swirl = EffectKit::addGlowingSprite(effect, "fx_swirl", color, Vec2(1.3f));
    // Opacity is 0 at both ends, so the whirl neither pops in nor vanishes abruptly, and its turn
    // of more than a full circle needs no matching end angle.
    effect.add<Animator>()
        .addState("Work", 0.5f)
        .track(swirl, Channel::Rotation, {{0, 0}, {0.5f, -400, Ease::Linear}})
        .track(swirl, Channel::Opacity, {{0, 0}, {0.1f, 1}, {0.4f, 1}, {0.5f, 0}});
    return effect;
}

} // namespace

Object& BlockData::buildBody() {
    Object& body = object().addChild("Body");
    m_sprite = &body.addChild("Sprite").add<SpriteRenderer>();
    // The animator sits on the root, but its tracks drive the body below it.
    m_animator = &object().add<Animator>();
    addLayerStates(*m_animator, body);
    return body;
}

void BlockStuffHoleData::build(Object& root) {
    BlockStuffHoleData& exit = root.add<BlockStuffHoleData>();
    // Has to come before sprite(), which dereferences the pointer that buildBody sets.
    exit.buildBody();
    // The layer hangs below its cell; this puts the slot at the foot of the picture on the cell's edge.
    exit.sprite().object().setLocalPosition({0, 0.42f});
}

void BlockTurnLimitData::build(Object& root) {
    constexpr Color kWarningRed{1, 0.1f, 0.15f, 1};
    constexpr float kGlowSize = 1.8f;
    constexpr float kRingSize = 1.02f;

    BlockTurnLimitData& block = root.add<BlockTurnLimitData>();
    Object& body = block.buildBody();
    // A red halo behind the block, so that the warning leaves the block's own colour to be seen.
    block.m_warning = &body.addChild("Warning");
    // buildBody has already added the sprite, so the halo would otherwise come after it among the
    // body's children.
    block.m_warning->setAsFirstSibling();
    EffectKit::addGlowingSprite(*block.m_warning, "fx_glow", kWarningRed, Vec2(kGlowSize));
    EffectKit::addGlowingSprite(*block.m_warning, "fx_ring", kWarningRed, Vec2(kRingSize));
    const TextStyle style{.size = 27, .outline = 0.12f, .outlineColor = EffectKit::kInk};
    // A child of the body, so the number squashes and shrinks along with the block. It stays empty
    // until initialize writes the turns.
    block.m_text = &body.addChild("Turns").add<Text>("", style);
}

void BlockDivisionGeneratorData::build(Object& root) {
    BlockDivisionGeneratorData& generator = root.add<BlockDivisionGeneratorData>();
    generator.buildBody();
    // The whirl hangs on the root, beside the body, so the generator's own animations do not
    // distort it.
    generator.m_effect = &addWorkEffect(root, kSlimeGreen);
}

void BlockChangerData::build(Object& root) {
    BlockChangerData& changer = root.add<BlockChangerData>();
    changer.buildBody();
    changer.m_effect = &addWorkEffect(root, Color::white());
}

void BlockRailData::build(Object& root, eRailType railType) {
    BlockRailData& rail = root.add<BlockRailData>();
    rail.buildBody();
    const bool isStraight = railType == eRailType::Straight;
    // These steps describe the unturned rail, and placed() mirrors and then rotates them. A
    // flipped corner still starts at Up, but its exit, Right, becomes Left before the rotation.
    rail.m_localDefaultEntranceCoord = isStraight ? Step::Left : Step::Up;
    rail.m_localDefaultExitCoord = Step::Right;
    // The straight piece is drawn running downwards.
    rail.sprite().object().setRotation(isStraight ? 90 : 0);
}

void BlockWarpData::build(Object& root) {
    constexpr Vec2 kMouth{0, -0.35f};
    constexpr float kFlashTime = 0.3f;

    BlockWarpData& warp = root.add<BlockWarpData>();
    warp.buildBody();
    warp.sprite().object().setLocalPosition(kMouth).setRotation(180);

    // One cell away from the warp's centre, on the mouth's side, and turned along with the root.
    // BlockWarpData uses its position as the end of a slide in and the start of a slide out.
    warp.m_maskBlock = &root.addChild("Mask").place({0, -kCellSide}, Vec2(kCellSide));
    warp.m_maskBlock->add<SpriteMask>();

    warp.m_effectWarp = &root.addChild("Pass").setLocalPosition(kMouth).setSorting(FieldSorting::Effects);
    Object& flash = EffectKit::addGlowingSprite(*warp.m_effectWarp, "fx_glow", kWarpBlue, {1.3f, 0.6f});
    BlockWarpEffect& ending = flash.add<BlockWarpEffect>();
    // The event shares its time with the last opacity key, so it comes when the glow has faded
    // out.
    warp.m_effectWarp->add<Animator>()
        .addState("Flash", kFlashTime)
        .track(flash, Channel::Opacity, {{0, 1}, {kFlashTime, 0}})
        .event(kFlashTime, [&ending] { ending.onWarpEvent(); });

    const TextStyle style{.size = 15, .outline = 0.16f, .outlineColor = EffectKit::kInk};
    Object& label = root.addChild("Id").setLocalPosition(kMouth / 3.0f).setSorting(FieldSorting::Effects);
    warp.m_textWarpId = &label.add<Text>("", style);
}

} // namespace Glimmerstep
