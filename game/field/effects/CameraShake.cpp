/*
 * Moves the camera to a random offset on each unpaused frame, then puts it back where it was on
 * creation. One routine at a time may do this, so startShake stops the old one first.
 */
#include "game/field/effects/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Glimmerstep {

CameraShake& CameraShake::build(Object& parent) {
    constexpr float kOrthographicSize = 6.92f;
    constexpr Vec2 kLookAt{0, -0.25f};

    // The rig carries the view's offset, which leaves the camera's own position free for the shake
    // to overwrite.
    Object& camera = parent.addChild("CameraRig").setLocalPosition(kLookAt).addChild("Camera");
    camera.add<Camera>(kOrthographicSize);
    return camera.add<CameraShake>();
}

void CameraShake::onCreate() {
    m_originalCamPos = object().localPosition();
}

void CameraShake::startShake(float duration, float magnitude) {
    stopShake();
    m_coShake = startRoutine(coShake(duration, magnitude));
}

Routine CameraShake::coShake(float duration, float magnitude) {
    for (float elapsed = 0; elapsed < duration;) {
        if (frameTime().delta() > 0) {
            // At 0.9 of a 1 second shake the factor is 4 * 0.1 = 0.4. A last step past the end
            // would turn it negative, hence the clamp.
            elapsed += frameTime().delta();
            // Full strength until the last quarter, over which it dies away.
            const float reach = magnitude * std::clamp(4 * (1 - elapsed / duration), 0.0f, 1.0f);
            object().setLocalPosition({cosmeticRandom().range(-reach, reach), cosmeticRandom().range(-reach, reach)});
        }
        co_await nextFrame();
    }
    object().setLocalPosition(m_originalCamPos);
}

} // namespace Glimmerstep
