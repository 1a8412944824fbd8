#pragma once

#include "engine/scene/Routine.h"
#include "game/field/blocks/BlockData.h"
#include "game/field/turn/FieldStateMachine.h"

#include <vector>

namespace Glimmerstep {

/// The board's own turn: rails move, slime spreads, generators and changers act, count-down blocks count. With rails
/// it is entered twice, once to move them and once more after the board has settled from that.
class FieldStateMachineTurnEnd final : public FieldStateMachineCase {
public:
    using FieldStateMachineCase::FieldStateMachineCase;

private:
    /// The uncovered blocks that act in an order of their own.
    struct Actors {
        std::vector<BlockDataRef> generators;
        std::vector<BlockDataRef> changers;
        std::vector<BlockDataRef> countDowns;
    };

    void onBegin(const Args&) override;
    void closeCombo();
    Routine coMoveRails();
    Routine coTurnEnd();
    bool spreadDivision();
    Actors sortOutActors();
    Routine updateTurnEnd(std::vector<BlockDataRef> layers);
    Routine checkState();

    bool m_isRunCompleteRail = false;
};

} // namespace Glimmerstep
