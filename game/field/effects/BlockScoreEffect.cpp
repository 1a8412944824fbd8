/*
 * Shows a score as a pooled number, placed by placeEffect, and disposes of it after m_disposeTime,
 * which build sets to the length of the floating animation.
 */
#include "game/field/effects/BlockScoreEffect.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "game/field/effects/BlockEffect.h"

namespace Glimmerstep {

void BlockScoreEffect::initialize(Vec2 pos, float rotation, Vec2 scale, int score, Color color) {
    placeEffect(object(), pos, rotation, scale);
    m_score->setText(std::to_string(score));
    m_score->setColor(color);
    startRoutine(coLive());
}

Routine BlockScoreEffect::coLive() {
    co_await seconds(m_disposeTime);
    Dispose();
}

} // namespace Glimmerstep
