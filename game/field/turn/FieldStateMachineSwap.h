#pragma once

#include "game/field/grid/BlockSwapData.h"
#include "game/field/matching/BlockMatching.h"
#include "game/field/motion/BlockSwapping.h"
#include "game/field/turn/FieldStateMachine.h"

namespace Glimmerstep {

/// Slides two blocks into each other's cells. A swap that mixes or matches costs a move; any other is undone.
class FieldStateMachineSwap : public FieldStateMachineCase {
public:
    using FieldStateMachineCase::FieldStateMachineCase;

    void update() final;

protected:
    void onBegin(const Args& args) override;
    virtual const Curve& curve() const;
    /// The blocks have arrived and changed cells.
    virtual void onSwapped();

private:
    bool initSwap();
    void playMove(eMatchingState state);

    BlockSwapData m_swapData;
    BlockSwapping m_swapping;
};

/// Slides them back.
class FieldStateMachineUndoSwap final : public FieldStateMachineSwap {
public:
    using FieldStateMachineSwap::FieldStateMachineSwap;

private:
    void onBegin(const Args& args) override;
    const Curve& curve() const override;
    void onSwapped() override;
};

} // namespace Glimmerstep
