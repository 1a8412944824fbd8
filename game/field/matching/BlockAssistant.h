#pragma once

#include "game/field/blocks/BlockData.h"
#include "game/field/grid/BlockSwapData.h"

#include <vector>

namespace Glimmerstep {

class FieldManager;

/// Finds the moves that a board offers, and wiggles the blocks of one when the player hesitates.
class BlockAssistant {
public:
    /// A swap that the field would accept.
    struct Hint {
        BlockSwapData swap;
        /// The blocks to point out: the rest of a shape and then the block that completes it, or the two of a mix.
        std::vector<int> blockIndexes;
    };

    explicit BlockAssistant(GameFieldManager& fieldMgr) : m_fieldMgr(fieldMgr) {}

    /// Picks a hint, to be shown after the settings' delay. False when the board has no move.
    bool startAssistant();
    void stopAssistant();

    /// At most one shape, the largest, and one mix for each cell; none only when the board has no move. `filtering`
    /// leaves out the hints that involve a covered block.
    std::vector<Hint> getAssistantResult(bool filtering = false) const;
    /// The same for any grid, such as the editor's.
    static std::vector<Hint> findHints(const FieldManager& field);
    static bool hasHint(const FieldManager& field);

private:
    Routine coAssistant();

    GameFieldManager& m_fieldMgr;
    std::vector<BlockDataRef> m_assistantBlocks;
    RoutineHandle m_coAssistant;
};

} // namespace Glimmerstep
