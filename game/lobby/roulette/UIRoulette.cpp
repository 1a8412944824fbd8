/*
 * Turns the wheel a step each frame: run starts an endless routine that speeds up and then holds
 * full speed, and stop replaces it with one that slows down to a given sector and then calls back.
 * Both write the same rotation, so the first is ended before the second starts. The hum lasts from
 * run to stop, and m_isHumming lets onDestroyed end it if the wheel goes away in between.
 */
#include "game/lobby/roulette/UIRoulette.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "game/foundation/eResource.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/foundation/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace Glimmerstep {

namespace {

constexpr float kFullTurn = 360;
constexpr float kHumFadeInSeconds = 1;

} // namespace

void UIRoulette::run() {
    m_runRoutine = startRoutine(coRun());
    SoundManager::Instance().play(eResource::SERouletteRun, SoundType::SE, 0, kHumFadeInSeconds, true);
    m_isHumming = true;
}

void UIRoulette::stop(int itemIndex, Action callback) {
    m_runRoutine.stop();
    startRoutine(coStop(itemIndex, std::move(callback)));
    SoundManager::Instance().stop(eResource::SERouletteRun);
    m_isHumming = false;
    SoundHelper::playEffect(eResource::SERouletteStop);
}

void UIRoulette::onDestroyed() {
    if (m_isHumming)
        SoundManager::Instance().stop(eResource::SERouletteRun);
}

float UIRoulette::calcRotationZ(int itemIndex) const {
    const float sector = kFullTurn / static_cast<float>(m_option.itemCount);
    // The extra full turn keeps the way positive. With 8 sectors, index 2, a random part of 10 and
    // the wheel at 300, this gives 10 + 90 + 360 - 300 = 160; then 300 + 160 comes round to 100,
    // inside that sector's 90 to 135.
    return cosmeticRandom().range(0.0f, sector) + static_cast<float>(itemIndex) * sector + kFullTurn - m_in->rotation();
}

Routine UIRoulette::coRun() {
    for (float elapsed = 0;;) {
        // Capped at startTime, so the curve stays at its end value and the speed at full until
        // stop ends this routine.
        elapsed = std::min(elapsed + FrameTime::kFixedDelta, m_option.startTime);
        const float speed = m_option.spinV * m_startAnimationCurve.evaluate(elapsed / m_option.startTime);
        m_in->setRotation(std::fmod(m_in->rotation() + speed, kFullTurn));
        co_await nextFrame();
    }
}

Routine UIRoulette::coStop(int itemIndex, Action callback) {
    // Worked out once, before the wheel moves, because the sum holds a random part and the current
    // rotation.
    const float target = calcRotationZ(itemIndex);
    const float start = m_in->rotation();
    for (float turned = 0; turned < target;) {
        const float speed = m_option.spinV * m_stopAnimationCurve.evaluate(turned / target);
        // The minimum keeps the wheel moving as the curve nears 0, where the loop would otherwise
        // never finish. The cap makes it land exactly on the target.
        turned = std::min(target, turned + std::max(m_option.stopMinOffsetZ, speed));
        m_in->setRotation(std::fmod(start + turned, kFullTurn));
        co_await nextFrame();
    }
    callback();
}

} // namespace Glimmerstep
