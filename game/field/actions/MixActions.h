#pragma once

#include "game/field/actions/BlockAction.h"

// What two special blocks do when they are swapped with each other.

namespace Glimmerstep {

class BlockActionMix : public BlockAction {
protected:
    /// Clears the two swapped blocks without firing them.
    void removeSwappedBlocks() const;
    /// Hits the cells in turn, and returns the sum of their blocks' scores.
    static int hitAll(const std::vector<Block*>& cells);
    /// Sends the score, shakes the camera and ends the mix.
    void finish(int score, Shake strength);
    void endMix();

private:
    void action() final;
    /// Both swapped blocks are there.
    virtual void mix() = 0;
};

/// Two line blocks: a row and a column.
class BlockActionMixMaking1x1 final : public BlockActionMix {
    void mix() override;
};

/// A line block and a bomb: three rows and three columns.
class BlockActionMixMaking1x2 final : public BlockActionMix {
    void mix() override;
};

/// A colour bomb and a line block or a bomb: every plain block of that colour becomes one too, and all of them fire.
class BlockActionMixMaking1x3 final : public BlockActionMix {
    void mix() override { startRoutine(coAction()); }
    Routine coAction();
    std::vector<BlockDataRef> multiply(BlockData& model) const;
};

/// Two bombs: five cells by five.
class BlockActionMixMaking2x2 final : public BlockActionMix {
    void mix() override { startRoutine(coAction()); }
    Routine coAction();
};

/// Two colour bombs: the whole board.
class BlockActionMixMaking3x3 final : public BlockActionMix {
    void mix() override { startRoutine(coAction()); }
    Routine coAction();
};

} // namespace Glimmerstep
