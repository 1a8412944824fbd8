#pragma once

#include "engine/scene/Routine.h"
#include "game/field/turn/FieldStateMachine.h"

#include <vector>

namespace Glimmerstep {

class Block;

/// One round of the finale of a cleared stage: some of the moves left turn plain blocks into line blocks, and then
/// every special block goes off. The host repeats it while moves or special blocks remain.
class FieldStateMachineBonusMode final : public FieldStateMachineCase {
public:
    using FieldStateMachineCase::FieldStateMachineCase;

private:
    void onBegin(const Args&) override;
    Routine coBonus();
    Routine coChangeBonusBlocks();
    bool changeToLineBlock(Block& cell);
    void matchingBlocks();

    std::vector<Block*> m_changedCells;
};

} // namespace Glimmerstep
