/*
 * Places pooled effects on the board and returns them to their pool when they are done.
 * BlockEffect::show looks up a pool name, pops an effect and passes it to initialize, which leaves
 * the placing to placeEffect. From then on the effect ends itself, by elapsed time in BlockEffect
 * or by its last particle in BlockLineEffect.
 */
#include "game/field/effects/BlockEffect.h"

#include "engine/core/Time.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UICanvasHelper.h"
#include "game/data/tables/BlockTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/FieldSorting.h"
#include "game/foundation/Names.h"
#include "game/foundation/pools/GamePoolManager.h"

namespace Glimmerstep {

std::string_view effectPoolName(int effectId) {
    // The result views the row's own string, so it must not outlive the row. An id that has no row
    // gives an empty name too.
    const BlockEffectRow* row = effectId > 0 ? tableRow<BlockEffectRow>(effectId) : nullptr;
    return row ? std::string_view(row->filename) : std::string_view();
}

void placeEffect(Object& effect, Vec2 worldPosition, float rotation, Vec2 scale) {
    const bool isScreenSpace = effect.size() != Vec2(0);
    if (!isScreenSpace) {
        effect.setPosition(worldPosition).setRotation(rotation).setScale(scale);
        return;
    }
    Object* holder = world().findByTag(eTag::FieldEffectHolder);
    const Canvas* canvas = holder ? holder->getInParents<Canvas>() : nullptr;
    const Camera* camera = Camera::main();
    if (!canvas || !camera)
        return;
    // The new parent comes first, because the canvas position, rotation and scale that follow are
    // set under it.
    effect.setParent(holder, Keep::LocalPlacement);
    UICanvasHelper::setWorldToCanvasPosition(canvas->object(), effect, *camera, worldPosition);
    effect.setRotation(rotation).setScale(scale);
}

BlockEffect* BlockEffect::show(std::string_view poolName, Vec2 position, float rotation) {
    BlockEffect* effect = GamePoolManager::Instance().pop<BlockEffect>(poolName);
    if (effect)
        effect->initialize(position, rotation, Vec2(1));
    return effect;
}

BlockEffect* BlockEffect::show(int effectId, Vec2 position, float rotation) {
    return show(effectPoolName(effectId), position, rotation);
}

Object& BlockEffect::build(Object& root, float duration) {
    BlockEffect& effect = root.setSorting(FieldSorting::Effects).add<BlockEffect>();
    effect.m_duration = duration;
    effect.m_effect = &root.addChild("Effect");
    return *effect.m_effect;
}

void BlockEffect::initialize(Vec2 pos, float rotation, Vec2 scale) {
    placeEffect(object(), pos, rotation, scale);
}

void BlockEffect::onAnimate() {
    m_sumDelta += frameTime().delta();
    // A duration of 0 ends at the first update, while a negative one fails the first test and runs
    // on. The sum starts from 0 at each activation, so a reused effect gets its full time.
    if (m_duration >= 0 && m_sumDelta >= m_duration)
        Dispose();
}

void BlockLineEffect::onLateFrame() {
    if (!m_particle.isAlive())
        Dispose();
}

void BlockWarpEffect::onWarpEvent() {
    // Switches off the parent object, not just the one that carries this component.
    object().parent()->setActive(false);
}

} // namespace Glimmerstep
