#pragma once

#include "engine/scene/Routine.h"
#include "game/data/eString.h"
#include "game/field/turn/FieldStateMachine.h"

namespace Glimmerstep {

/// Makes sure that the player has a move: it reshuffles a board that has none, and loses the stage when that cannot
/// help or has been tried too often.
class FieldStateMachineCheckShuffle final : public FieldStateMachineCase {
public:
    static constexpr int kMostShufflesInARow = 20;

    using FieldStateMachineCase::FieldStateMachineCase;

private:
    void onBegin(const Args&) override;
    /// Whether some arrangement of the blocks is likely to have a move.
    bool checkShuffle() const;
    int longestArea() const;
    Routine coShuffle();
    Routine coFailed();
    Routine coAnnounce(eString text, float duration);

    int m_shuffleCount = 0;
    bool m_isToastOpen = false;
};

} // namespace Glimmerstep
