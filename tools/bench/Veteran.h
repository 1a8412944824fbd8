#pragma once

#include "tools/autoplay/Session.h"

namespace Glimmerstep {

/// The whole game for a player who has cleared every stage and owns everything, which makes each scene its busiest.
/// No lesson or advert interrupts it.
class Veteran : public Autoplay::Session {
public:
    Veteran();

    static int lastStageId();
    /// Enters the stage and waits until its board takes a move.
    void beginStage(int stageId);
};

} // namespace Glimmerstep
