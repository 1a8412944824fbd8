#pragma once

#include "engine/motion/Curve.h"
#include "game/field/FieldHost.h"
#include "game/field/FieldSwipeSystem.h"
#include "game/field/actions/BlockActionManager.h"
#include "game/field/blocks/BlockStateCounter.h"
#include "game/field/blocks/DivisionBlockController.h"
#include "game/field/grid/BlockSwapData.h"
#include "game/field/grid/FieldManager.h"
#include "game/field/matching/BlockAssistant.h"
#include "game/field/matching/BlockCombo.h"
#include "game/field/matching/BlockMatching.h"
#include "game/field/motion/BlockDropping.h"
#include "game/field/motion/RailBlockController.h"
#include "game/field/turn/FieldStateMachine.h"

namespace Glimmerstep {

/// The grid with everything that plays on it. A stage runs it like this:
///
///     field.initialize();
///     field.deserialize(stage);
///     field.setBoostItem(boosts);
///     field.setStateMachineCase(FieldStateMachine::eCase::Ready);
///     field.update();   // once a frame
class GameFieldManager final : public FieldManager {
public:
    using eCase = FieldStateMachine::eCase;
    static constexpr int kNoBlock = -1;

    struct BlockAnimation {
        /// Ease the way travelled.
        Curve swap;
        Curve undoSwap;
        /// The acceleration of a fall from rest.
        Curve dropAccel;
    };

    /// Adds a complete field below `parent`, for a scene's builder. `host` must live as long as the field.
    static GameFieldManager& build(Object& parent, FieldHost& host);

    explicit GameFieldManager(FieldHost& host) : m_host(host) {}

    /// Builds the empty cells. The field has no case until it is given one.
    void initialize() override;
    /// Also collects the stage's division blocks and rail chains.
    void deserialize(const StageSerializeData& data) override;
    void Dispose() override;
    GameFieldManager* playField() override { return this; }

    void update();

    // The turn

    void setStateMachineCase(eCase type, const StateMachine::Args& args = {}) { m_stateMachine.setCase(type, args); }
    /// An `eCase`, or -1 before the first.
    int getMachineStateType() const { return m_stateMachine.curType(); }
    bool isIn(eCase type) const { return getMachineStateType() == int(type); }
    /// Enters MatchAndDrop to clear whatever matches anywhere and let the board settle.
    void startFreeMatching(bool skipTurnEnd = true);
    /// Enters MatchAndDrop after the blocks of a swap have changed cells.
    void startSwapMatching(eMatchingState state, const BlockSwapData& swapData, bool skipTurnEnd);

    bool isBonusMode() const { return m_isBonusMode; }
    void setIsBonusMode(bool isOn) { m_isBonusMode = isOn; }
    /// Whether a turn has ended on this stage yet.
    bool isFirstTurnEnd() const { return m_isFirstTurnEnd; }
    void setIsFirstTurnEnd(bool hasEnded) { m_isFirstTurnEnd = hasEnded; }
    /// Whether boosts were placed, and the next Ready has to look for matches first.
    bool isFristSetBoost() const { return m_isFirstSetBoost; }
    void setIsFristSetBoost(bool isSet) { m_isFirstSetBoost = isSet; }
    /// Whether nothing has begun to fall since the last sweep of the whole board.
    bool isLastDropping() const { return m_isLastDropping; }
    void setIsLastDropping(bool isLast) { m_isLastDropping = isLast; }

    // Input

    /// Makes the cell the start of a swap. A cell that cannot be swapped leaves no start at all.
    void beginSwap(int blockIndex);
    /// Enters Swap when the cell is a neighbour of the start that can be swapped.
    void endSwap(Coord coord);
    void endSwap(int blockIndex) { endSwap(indexToCoord(blockIndex)); }
    bool isEnableSwapState() const { return isIn(eCase::Ready); }
    void onBlockPressed(int blockIndex);
    void onBlockReleased();

    /// The cell being pressed, in Ready and UseItem.
    int latestPointerDownBlockIndex() const { return m_latestPointerDownBlockIndex; }
    void setLatestPointerDownBlockIndex(int index) { m_latestPointerDownBlockIndex = index; }
    /// The cell that the press was last dragged into, in UseItem.
    int latestPointerEnterBlockIndex() const { return m_latestPointerEnterBlockIndex; }
    void setLatestPointerEnterBlockIndex(int index) { m_latestPointerEnterBlockIndex = index; }
    void resetPointerIndexes() { m_latestPointerDownBlockIndex = m_latestPointerEnterBlockIndex = kNoBlock; }

    // The board

    bool isEnableMatching(Coord coord) const { return BlockMatching::isEnableMatching(coord, *this); }
    bool isEnableMatching(const BlockSwapData& swap) const { return BlockMatching::isEnableMatching(swap, *this); }
    bool isAllEnableMatching() const { return BlockMatching::isAllEnableMatching(*this); }
    bool isEnableMixMatching(const BlockSwapData& swap) const {
        return BlockMatching::isEnableMixMatching(swap, *this);
    }
    BlockMatchingResult getMixMatchingResult(const BlockSwapData& swap) const;
    void startAssistant() { m_blockAssistant.startAssistant(); }
    void stopAssistant() { m_blockAssistant.stopAssistant(); }

    /// Every layer of the kind `T`, covered or not.
    template <class T>
    std::vector<T*> getBlocks() const {
        std::vector<T*> layers;
        for (const Block* cell : blocks())
            for (BlockData* layer : cell->blockDatas())
                if (T* match = dynamic_cast<T*>(layer); match && !cell->isBgEmpty())
                    layers.push_back(match);
        return layers;
    }
    /// The cells whose block is a special one.
    std::vector<Block*> getSpecialCells() const;
    /// The cells whose block is a plain or a count-down one, which a special block may replace.
    std::vector<Block*> getPlainCells() const;
    /// The cells whose blocks a reshuffle moves.
    std::vector<Block*> getShuffleCells() const;

    /// Puts a block that drops in at random into every cell that is neither a hole nor holds anything, one that
    /// completes no shape where another can. False when there was no such cell.
    bool fillEmptyCells();
    /// Turns random plain blocks into special ones of these `eBlockMakeType`s. A boost with no place is left out.
    void setBoostItem(const std::vector<int>& makeTypes);
    /// Deals the blocks that can be shuffled out over their cells anew, and returns them, still drawn where they were.
    std::vector<BlockData*> getShuffleBlocks();

    // Messages to the host

    void sendScore(int score, Vec2 position);
    void shakeCamera(float duration, float magnitude);

    // Parts

    FieldHost& host() const { return m_host; }
    const BlockAnimation& blockAnimation() const { return m_blockAnimation; }
    BlockActionManager& blockActionMgr() { return m_blockActionMgr; }
    BlockMatching& blockMatching() { return m_blockMatching; }
    BlockDropping& blockDropping() { return m_blockDropping; }
    BlockCombo& blockCombo() { return m_blockCombo; }
    BlockAssistant& blockAssistant() { return m_blockAssistant; }
    BlockStateCounter& blockStateCounter() { return m_blockStateCounter; }
    DivisionBlockController& divisionBlockController() { return m_divisionBlockController; }
    RailBlockController& railBlockController() { return m_railBlockController; }
    FieldSwipeSystem& fieldSwipeSystem() { return m_fieldSwipeSystem; }

private:
    void checkNoAds();
    void checkSwipeUpdate();
    const BlockRow* chooseBoostFor(const Block& cell, eBlockMakeType makeType) const;

    FieldHost& m_host;
    BlockAnimation m_blockAnimation;
    FieldStateMachine m_stateMachine{*this};
    BlockActionManager m_blockActionMgr{*this};
    DivisionBlockController m_divisionBlockController{*this};
    RailBlockController m_railBlockController{*this};
    BlockDropping m_blockDropping{*this};
    BlockMatching m_blockMatching{*this};
    BlockAssistant m_blockAssistant{*this};
    BlockCombo m_blockCombo;
    BlockStateCounter m_blockStateCounter;
    FieldSwipeSystem m_fieldSwipeSystem;

    BlockSwapData m_swapData;
    int m_latestPointerDownBlockIndex = kNoBlock;
    int m_latestPointerEnterBlockIndex = kNoBlock;
    bool m_isFirstSetBoost = false;
    bool m_isFirstTurnEnd = false;
    bool m_isBonusMode = false;
    bool m_isLastDropping = false;
};

} // namespace Glimmerstep
