#pragma once

#include "game/field/actions/BlockAction.h"

// What a single special block does.

namespace Glimmerstep {

/// Hits a line of cells. Each scores here, on top of what its block scores for being destroyed.
class BlockActionMaking1 : public BlockAction {
protected:
    void fireAlong(const std::vector<Block*>& line, float effectRotation);
};

class BlockActionMaking1h final : public BlockActionMaking1 {
    void action() override { fireAlong(rows(0), kAlongRow); }
};

class BlockActionMaking1v final : public BlockActionMaking1 {
    void action() override { fireAlong(columns(0), kAlongColumn); }
};

/// The bomb: hits the resting blocks in the eight cells around it.
class BlockActionMaking2 final : public BlockAction {
    void action() override;
};

/// The colour bomb: strikes every block of one colour, that of the block it was swapped with or else a random one.
class BlockActionMaking3 final : public BlockAction {
    void action() override;
    std::optional<int> pickColour() const;
    std::vector<BlockDataRef> restingBlocksOf(int matchType) const;
    Routine coAction(BlockDataRef bomb, int matchType);
};

} // namespace Glimmerstep
