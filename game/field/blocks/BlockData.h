#pragma once

#include "game/data/tables/BlockTables.h"
#include "game/field/grid/Coord.h"
#include "game/foundation/pools/GameBasePool.h"

#include <bitset>
#include <string_view>

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Glimmerstep {

class Block;
class GameFieldManager;

/// What a layer is made from, and all that it takes to make a copy of one.
struct BlockDataCreateData {
    const BlockRow* blockRow = nullptr;
    const BlockInitRow* blockInitRow = nullptr;
    int turnLimit = 0;
    eBlockRotate eRotate = eBlockRotate::Rot0;
    bool isFlip = false;
    int warpId = 0;
};

/// The warps that a layer and its earlier copies have entered during one settling of the board.
struct WarpTrail {
    int settling = 0;
    std::bitset<kMaxGridSide * kMaxGridSide> cells;
};

/// One layer of a cell: a coloured block, a cover, a rail. This base of all the kinds holds the rows, hit points and
/// state, and times the three events of a layer's life: being made, landing and being cleared.
class BlockData : public GameBasePool {
public:
    enum class eState { None, Dropping, Landing, Matching, TurnEnd, Warping };
    static constexpr int kUnclaimed = -1;

    /// Called by the cell, which is the layer's parent by then but does not list it yet.
    virtual void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut);
    /// Takes the layer out of its cell and returns it to its pool, with no effect and no score.
    void Dispose() override;
    virtual BlockDataCreateData exportBlockDataCreateData() const;

    // Events

    /// Plays the animation of a new layer, after which it tries to fall.
    virtual void makeStart();
    /// The layer has stopped falling. Shortly afterwards it may match.
    virtual void dropEnd();
    /// The layer is hit. The base only shows and sounds that.
    virtual void doneMatching();
    virtual void turnEnd();
    /// Plays the clearing animation, after which the layer counts for its mission and its place is refilled.
    void startDoneMatchingEvent();
    /// The same, except that its cell is free at once.
    void leaveCellAndClear();
    /// Counts the layer for its mission and disposes of it.
    void countOffAndDispose();
    /// Takes hit points, and gives a layer that has some left its damaged look.
    void setDataByDamage(int damage);

    // State

    /// Null while the layer is in its pool.
    Block* parent() const { return m_parent; }
    void setParent(Block& cell);
    eState state() const { return m_state; }
    void setState(eState state);
    /// The running action that has claimed the layer. Nothing else hits or moves a claimed layer.
    int activeActionIndex() const { return m_activeActionIndex; }
    void setActiveActionIndex(int index);
    bool isActiveAction() const { return m_activeActionIndex >= 0; }
    void clearActiveAction() { setActiveActionIndex(kUnclaimed); }
    bool isAtRest() const { return m_state == eState::None && !isActiveAction(); }
    int hp() const { return m_blockHp; }
    void setBlockHp(int hp) { m_blockHp = hp; }
    /// Cleared where the layer's score is part of a shape's.
    bool isUseScore() const { return m_isUseScore; }
    void setIsUseScore(bool isUsed) { m_isUseScore = isUsed; }
    bool isMissionBlock() const;
    WarpTrail& warpTrail() { return m_warpTrail; }

    // From the Block row

    /// 0 while the layer is in its pool.
    int tableId() const { return m_tableId; }
    int type() const { return m_rowData->type; }
    int colorType() const { return m_rowData->colorType; }
    eBlockMakeType makeType() const { return m_rowData->makeType; }
    int matchType() const { return m_rowData->matchType; }
    bool isMatchable() const { return m_rowData->isMatchable(); }
    int mixMatchType() const { return m_rowData->mixMatchType; }
    bool isMixMatchable() const { return m_rowData->isMixMatchable(); }
    bool isCover() const { return m_rowData->isCover; }
    bool isRandomDrop() const { return m_rowData->isRandomDrop; }
    int priority() const { return m_rowData->priority; }
    int showDefaultPriority() const { return m_rowData->showPriority; }
    int damageSpriteId() const { return m_rowData->damageSpriteId; }
    int blockActionId() const { return m_rowData->blockActionId; }
    int matchEffectId() const { return m_rowData->matchEffectId; }
    int score() const { return m_rowData->score; }
    /// A coloured block with no power: an ordinary or a count-down one.
    bool isPlain() const { return makeType() == eBlockMakeType::Normal || makeType() == eBlockMakeType::Limit; }
    /// A line block, a bomb or a colour bomb.
    bool isSpecial() const { return makeType() >= eBlockMakeType::Making1 && makeType() <= eBlockMakeType::Making3; }

    // From the BlockInit row

    bool isGravity() const { return m_initRowData->isGravity; }
    bool isMovable() const { return m_initRowData->isMovable; }
    bool isPenetrate() const { return m_initRowData->isPenetrate; }
    bool isAffectByAround() const { return m_initRowData->isAffectByAround; }
    bool isUsePenetrateMatch() const { return m_initRowData->isUsePenetrateMatch; }
    /// A cover that hides what lies under it from matches.
    bool stopsMatches() const { return isCover() && !isUsePenetrateMatch(); }

    // Looks

    Vec2 position() const;
    /// The drawing order, of the sprite and whatever is drawn on it.
    int showPriority() const;
    void increaseShowPriority(int amount);
    void resetShowPriority();
    void playAnimation(std::string_view state);
    /// While on, the layer's body is hidden by the masks above the board and behind the warps.
    void setActiveMask(bool isActive);

    /// For a template's builder: adds the sprite and the animator, and returns the part that the animations move.
    Object& buildBody();

protected:
    /// Null in the editor.
    GameFieldManager* playField() const;
    SpriteRenderer& sprite() const { return *m_sprite; }

    /// A layer that is used up, claimed or in no cell ignores hits.
    bool canBeHit() const { return m_blockHp > 0 && !isActiveAction() && m_parent; }
    /// Passes a hit on to the cover that lies over this layer. False when there is none.
    bool passHitToCover();
    /// Loses a hit point and shows it. True when some are left.
    bool survivesDamage();
    /// Sends the layer's score, unless a shape has paid for it.
    void payScore();

private:
    friend class BlockDataRef;

    void setRows(const BlockRow& row, const BlockInitRow& initRow);
    void setShowPriority(int order);
    GameFieldManager* settlingField() const;
    Routine coMakeEvent();
    Routine coDropEndEvent();
    Routine coDoneMatchEvent();

    eState m_state = eState::None;
    Block* m_parent = nullptr;
    const BlockRow* m_rowData = nullptr;
    const BlockInitRow* m_initRowData = nullptr;
    SpriteRenderer* m_sprite = nullptr;
    Animator* m_animator = nullptr;
    int m_tableId = 0;
    int m_blockHp = -1;
    int m_activeActionIndex = kUnclaimed;
    bool m_isUseScore = true;
    /// Tells one spell out of the pool from the next.
    unsigned m_life = 0;
    WarpTrail m_warpTrail;
    RoutineHandle m_coDropEndEvent;
    RoutineHandle m_coDoneMatchEvent;
};

/// Keeps a layer across frames. It reads null once the layer has gone back to its pool, and stays so when the pool
/// hands the same object out again.
class BlockDataRef {
public:
    BlockDataRef() = default;
    BlockDataRef(BlockData* layer) : m_layer(layer), m_life(layer ? layer->m_life : 0) {}

    BlockData* get() const {
        BlockData* layer = m_layer.get();
        return layer && layer->m_life == m_life ? layer : nullptr;
    }
    operator BlockData*() const { return get(); }
    BlockData* operator->() const { return &**this; }
    BlockData& operator*() const {
        BlockData* layer = get();
        if (!layer)
            throwNullRef();
        return *layer;
    }

private:
    Ref<BlockData> m_layer;
    unsigned m_life = 0;
};

} // namespace Glimmerstep
