/*
 * Shows a pooled bolt between two objects and disposes of it after a given time, or shows nothing
 * when the pool has none.
 */
#include "game/field/effects/BlockLightningEffect.h"

#include "engine/draw/LightningLine.h"
#include "game/field/effects/BlockEffect.h"
#include "game/foundation/pools/GamePoolManager.h"

namespace Glimmerstep {

void BlockLightningEffect::show(int effectId, const Object& start, Object& end, float duration) {
    if (auto* bolt = GamePoolManager::Instance().pop<BlockLightningEffect>(effectPoolName(effectId)))
        bolt->initialize(start, end, duration);
}

void BlockLightningEffect::initialize(const Object& start, Object& end, float duration) {
    object().setPosition(end.position());
    m_effect->setStartPoint(start.position());
    // The start is a fixed point, but the end is kept as an object, so the bolt can follow it.
    m_effect->setEndObject(&end);
    startRoutine(coLive(duration));
}

Routine BlockLightningEffect::coLive(float duration) {
    co_await seconds(duration);
    Dispose();
}

} // namespace Glimmerstep
