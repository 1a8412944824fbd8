/*
 * Moves the curtain between its three animator states. The `onEvent` methods are called by the
 * events that `build` puts at the end of the show and close states.
 */
#include "game/scenes/UILoading.h"

#include "engine/input/PointerTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "framework/core/Callback.h"
#include "game/foundation/sound/SoundHelper.h"

#include <utility>

namespace Glimmerstep {

void UILoading::show(Action callback) {
    m_callback = std::move(callback);
    object().add<PointerTarget>();
    m_animator->play(kShowState);
    SoundHelper::playEffect(eResource::SELoading);
}

void UILoading::close() {
    m_animator->play(kRestState);
    startRoutine(coOpen());
}

Routine UILoading::coOpen() {
    co_await unscaledSeconds(kRestSeconds);
    // Keeps the curtain shut until the new scene's images are there to be seen.
    while (screen().isAwaitingImages()) {
        co_await nextFrame();
    }
    m_animator->play(kCloseState);
}

void UILoading::onEventShowEnd() {
    callIfSet(m_callback);
}

void UILoading::onEventCloseEnd() {
    object().destroy();
}

} // namespace Glimmerstep
