#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "framework/core/Zumbrel.h"

#include <functional>

namespace Engine {
class Component;
}

/// Routines that change a value a little in every frame and hand it to a callback, which may be empty. The first
/// value comes at once and is already one frame's step from the start; the last is exactly the end value, and the
/// routine ends a frame after it. With nothing to do, a routine ends at once without a call. Time is scaled unless
/// it says otherwise.
namespace Zumbrel::RoutineHelper {

using FloatCallback = std::function<void(float)>;

/// `scaleV` is the change per second.
Routine coScaleUp(float curScale, float maxScale, float scaleV, FloatCallback callback);
Routine coScaleDown(float curScale, float minScale, float scaleV, FloatCallback callback);
/// Up to `maxScale` and back, once or for ever.
Routine coPingPongScale(float curScale, float maxScale, float scaleV, bool isLoop, FloatCallback callback);
void pingPongScale(Component& owner, float curScale, float maxScale, float scaleV, bool isLoop, FloatCallback callback);

/// The alpha of a curtain that lets the picture fade in: from 1 down to 0.
Routine coFadeInAlpha(float fadeInTime, FloatCallback callback);
/// From 0 up to 1.
Routine coFadeOutAlpha(float fadeOutTime, FloatCallback callback);
/// Down to 0 and up to 1, each over `pingPongTime`, for ever.
Routine coPingPongAlpha(float pingPongTime, FloatCallback callback);
void pingPongAlpha(Component& owner, float pingPongTime, FloatCallback callback);

Routine coLerpVector2(float runTime, Vec2 a, Vec2 b, bool isScaledDeltaTime, std::function<void(Vec2)> callback);
Routine coLerpVector3(float runTime, Vec3 a, Vec3 b, bool isScaledDeltaTime, std::function<void(Vec3)> callback);
/// The values are truncated towards zero.
Routine coLerp(float runTime, int a, int b, bool isScaledDeltaTime, std::function<void(int)> callback);

Routine coWaitUnscaleDeltaTimeWait(float waitTime);

} // namespace Zumbrel::RoutineHelper
