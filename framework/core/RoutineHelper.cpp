/*
 * Moves values frame by frame with two private loops, one bound by a duration and one by a rate
 * per second; the public routines choose the end points, the clock and the callback. Each loop
 * changes the value, reports it and then waits a frame. The ping-pong routines await one such run
 * after another, and the functions that take an owner start theirs on that component.
 */
#include "framework/core/RoutineHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace Zumbrel::RoutineHelper {

namespace {

template <class T>
T interpolate(T from, T to, float t) {
    // From t = 1 on, the end value itself is returned, so neither a long last frame nor rounding
    // can miss it. For int, going from 0 to 10 at t = 0.37 gives 3.
    return t < 1.0f ? static_cast<T>((1.0f - t) * from + t * to) : to;
}

template <class T>
Routine coOverTime(float runTime, T from, T to, bool isScaled, std::function<void(T)> callback) {
    // With a run time of 1 and frames of 0.4 s, t is 0.4, 0.8 and then 1.2, which yields the end
    // value. A run time of 0 never enters the loop, so nothing is divided by it.
    for (float elapsed = 0.0f; elapsed < runTime;) {
        elapsed += isScaled ? frameTime().delta() : frameTime().unscaledDelta();
        if (callback)
            callback(interpolate(from, to, elapsed / runTime));
        co_await nextFrame();
    }
}

Routine coAtRate(float value, float target, float rate, FloatCallback callback) {
    // The exact comparison can end the loop because min and max land on the target itself: 1 to
    // 1.5 at 2 per second in 0.1 s frames gives 1.2, 1.4, 1.5. The rate must be positive.
    while (value != target) {
        const float step = rate * frameTime().delta();
        value = value < target ? std::min(value + step, target) : std::max(value - step, target);
        if (callback)
            callback(value);
        co_await nextFrame();
    }
}

} // namespace

Routine coScaleUp(float curScale, float maxScale, float scaleV, FloatCallback callback) {
    // A start above the maximum becomes the target, so the routine ends without a call.
    return coAtRate(std::min(curScale, maxScale), maxScale, scaleV, std::move(callback));
}

Routine coScaleDown(float curScale, float minScale, float scaleV, FloatCallback callback) {
    return coAtRate(std::max(curScale, minScale), minScale, scaleV, std::move(callback));
}

Routine coPingPongScale(float curScale, float maxScale, float scaleV, bool isLoop, FloatCallback callback) {
    // A loop of two empty halves would never let the frame end.
    while (curScale < maxScale) {
        // Each half gets its own copy of the callback, since later halves need it too.
        Routine up = coScaleUp(curScale, maxScale, scaleV, callback);
        co_await up;
        Routine down = coScaleDown(maxScale, curScale, scaleV, callback);
        co_await down;
        if (!isLoop)
            break;
    }
}

void pingPongScale(Component& owner, float curScale, float maxScale, float scaleV, bool isLoop,
                   FloatCallback callback) {
    owner.startRoutine(coPingPongScale(curScale, maxScale, scaleV, isLoop, std::move(callback)));
}

Routine coFadeInAlpha(float fadeInTime, FloatCallback callback) {
    return coOverTime(fadeInTime, 1.0f, 0.0f, true, std::move(callback));
}

Routine coFadeOutAlpha(float fadeOutTime, FloatCallback callback) {
    return coOverTime(fadeOutTime, 0.0f, 1.0f, true, std::move(callback));
}

Routine coPingPongAlpha(float pingPongTime, FloatCallback callback) {
    while (pingPongTime > 0.0f) {
        Routine down = coFadeInAlpha(pingPongTime, callback);
        co_await down;
        Routine up = coFadeOutAlpha(pingPongTime, callback);
        co_await up;
    }
}

void pingPongAlpha(Component& owner, float pingPongTime, FloatCallback callback) {
    owner.startRoutine(coPingPongAlpha(pingPongTime, std::move(callback)));
}

Routine coLerpVector2(float runTime, Vec2 a, Vec2 b, bool isScaledDeltaTime, std::function<void(Vec2)> callback) {
    return coOverTime(runTime, a, b, isScaledDeltaTime, std::move(callback));
}

Routine coLerpVector3(float runTime, Vec3 a, Vec3 b, bool isScaledDeltaTime, std::function<void(Vec3)> callback) {
    return coOverTime(runTime, a, b, isScaledDeltaTime, std::move(callback));
}

Routine coLerp(float runTime, int a, int b, bool isScaledDeltaTime, std::function<void(int)> callback) {
    return coOverTime(runTime, a, b, isScaledDeltaTime, std::move(callback));
}

Routine coWaitUnscaleDeltaTimeWait(float waitTime) {
    // The interpolated values go nowhere; the unscaled clock lets the wait run out even while the
    // time scale is 0.
    return coOverTime(waitTime, 0.0f, 1.0f, false, FloatCallback());
}

} // namespace Zumbrel::RoutineHelper
