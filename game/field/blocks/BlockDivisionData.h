#pragma once

#include "game/field/blocks/BlockData.h"

namespace Glimmerstep {

/// Slime, which swallows a neighbouring block at the end of every turn in which none of it was destroyed.
class BlockDivisionData final : public BlockData {
public:
    /// Lets slime grow over what the cell holds. Null when the Block table has no such kind.
    static BlockData* growOn(Block& cell);
    /// A random cell around `origin` that slime can grow on, or null.
    static Block* searchCellToGrowOn(const Block& origin);

    void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) override;
    /// Removes what it grows over.
    void makeStart() override;
    void doneMatching() override;
};

/// Cannot be destroyed. Every few turns in which the board has no slime, it puts some on a cell around it.
class BlockDivisionGeneratorData final : public BlockData {
public:
    static void build(Object& root);

    void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) override;
    void doneMatching() override {}
    void turnEnd() override;

    int CreateCount() const { return m_createCount; }
    int baseTurn() const { return m_baseTurn; }
    /// The turns until it next creates.
    int turn() const { return m_turn; }
    void setTurn(int turn) { m_turn = turn; }

private:
    /// Winds the count back while there is slime, or another generator is making some. True when it did.
    bool standDown();
    Routine coTurnEnd();

    Object* m_effect = nullptr;
    int m_createCount = 0;
    int m_baseTurn = 0;
    int m_turn = 0;
};

} // namespace Glimmerstep
