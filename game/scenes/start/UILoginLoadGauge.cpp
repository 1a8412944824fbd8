/*
 * Moves the bar forward frame by frame until it reaches the requested end, then calls back.
 */
#include "game/scenes/start/UILoginLoadGauge.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/core/Callback.h"

#include <algorithm>
#include <utility>

namespace Glimmerstep {

void UILoginLoadGauge::runFakeLoading(float endAmount, float minSpeed, float maxSpeed, Action callback) {
    if (!std::exchange(m_isLoading, true))
        startRoutine(coFakeLoading(endAmount, minSpeed, maxSpeed, std::move(callback)));
}

Routine UILoginLoadGauge::coFakeLoading(float endAmount, float minSpeed, float maxSpeed, Action callback) {
    do {
        co_await nextFrame();
        const float step = frameTime().delta() * cosmeticRandom().range(minSpeed, maxSpeed);
        // At a drawn speed of 0.5, a frame of 0.02 seconds adds 0.01. The cap keeps the last step
        // from overshooting the end.
        m_imgBar->setFillAmount(std::min(amount() + step, endAmount));
    } while (amount() < endAmount);
    // Cleared before the callback, which may start the next run; runFakeLoading would otherwise
    // ignore it.
    m_isLoading = false;
    callIfSet(callback);
}

} // namespace Glimmerstep
