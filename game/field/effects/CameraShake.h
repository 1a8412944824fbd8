#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// Shakes the camera on its object around the origin of that object's parent. It freezes while the game is paused.
class CameraShake final : public Component {
public:
    /// Adds the camera that a board is played under, for a scene's builder: it shows a full board almost as wide as
    /// the screen, a little above the middle.
    static CameraShake& build(Object& parent);

    /// Replaces a running shake. `magnitude` is the largest offset in world units.
    void startShake(float duration, float magnitude);
    /// Leaves the camera where it is.
    void stopShake() { m_coShake.stop(); }

    void onCreate() override;

private:
    Routine coShake(float duration, float magnitude);

    Vec2 m_originalCamPos{0};
    RoutineHandle m_coShake;
};

} // namespace Glimmerstep
