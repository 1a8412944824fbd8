#pragma once

#include "engine/motion/Curve.h"
#include "framework/ui/UIPanel.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The wheel. It turns until it is told which sector to come to rest on.
class UIRoulette : public UIPanel {
public:
    struct Option {
        float startTime = 1;          ///< Seconds to full speed.
        float spinV = 100;            ///< Full speed, in degrees a frame.
        float stopMinOffsetZ = 0.25f; ///< The slowest that it creeps, in degrees a frame.
        int itemCount = 8;
    };

    static void build(Object& root);

    void run();
    /// `callback` runs when the wheel is at rest with sector `itemIndex` under the pointer.
    void stop(int itemIndex, Action callback);

    void onDestroyed() override;

private:
    /// The turn that is still to be made: to somewhere in the sector, in the next round.
    float calcRotationZ(int itemIndex) const;
    Routine coRun();
    Routine coStop(int itemIndex, Action callback);

    Ref<Object> m_in;
    /// The share of the full speed, over the start-up and over the way to the stop.
    Curve m_startAnimationCurve;
    Curve m_stopAnimationCurve;
    Option m_option;
    RoutineHandle m_runRoutine;
    bool m_isHumming = false;
};

} // namespace Glimmerstep
