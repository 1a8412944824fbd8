#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// How every window and toast opens and closes. Either callback may be empty.
namespace TweenHelper {

inline constexpr float kWindowSeconds = 0.4f;

/// Grows the window from nothing, overshooting a little.
void openWindowScale(Object& window, Action startCallback = {}, Action endCallback = {}, bool isUnscaledTime = false);
/// Shrinks the window from its full size, after a short swell.
void closeWindowScale(Object& window, Action startCallback = {}, Action endCallback = {}, bool isUnscaledTime = false);

} // namespace TweenHelper

} // namespace Glimmerstep
