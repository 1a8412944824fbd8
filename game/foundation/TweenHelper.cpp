/*
 * Opens and closes windows with one shared scale tween, which differs only in its end points and
 * its easing. The tween is handed back by reference so that each caller can add the easing and the
 * choice of clock.
 */
#include "game/foundation/TweenHelper.h"

#include "engine/motion/Tween.h"

namespace Glimmerstep {
namespace {

Tween& scaleWindow(Object& window, float from, float to, Action startCallback, Action endCallback) {
    // Set at once, so that the window is not left at its earlier scale until the tween first moves
    // it.
    window.setScale(from);
    return tweenScale(window, Vec2(to), TweenHelper::kWindowSeconds)
        .onStart(std::move(startCallback))
        .onComplete(std::move(endCallback));
}

} // namespace

void TweenHelper::openWindowScale(Object& window, Action startCallback, Action endCallback, bool isUnscaledTime) {
    scaleWindow(window, 0, 1, std::move(startCallback), std::move(endCallback))
        .ease(Ease::OutBack)
        .unscaled(isUnscaledTime);
}

// Starts from full size, whatever the scale was. The window ends at scale 0 but is not destroyed
// here; anything more is up to endCallback.
void TweenHelper::closeWindowScale(Object& window, Action startCallback, Action endCallback, bool isUnscaledTime) {
    scaleWindow(window, 1, 0, std::move(startCallback), std::move(endCallback))
        .ease(Ease::InBack)
        .unscaled(isUnscaledTime);
}

} // namespace Glimmerstep
