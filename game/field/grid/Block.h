#pragma once

#include "engine/input/PointerTarget.h"
#include "game/field/blocks/BlockData.h"
#include "game/field/grid/BlockBgData.h"
#include "game/field/grid/Coord.h"

#include <span>
#include <vector>

namespace Glimmerstep {

class FieldManager;
struct StageBlockBlockData;
struct StageBlockData;

/// How `Block::loadBlockData` brings a layer in. The defaults put it on the cell with no animation.
struct BlockLoadOptions {
    Vec2 localPosition{0};
    bool makingAni = false;
    int turnLimit = 0;
    eBlockRotate eRot = eBlockRotate::Rot0;
    bool isFlip = false;
    int warpId = 0;
    /// The layer stands in for one that entered a warp, so nothing counts it a second time.
    bool isWarpOut = false;
};

/// One cell of the grid: a background and a stack of layers, sorted by their rows' priority with the top one last.
class Block : public PointerTarget {
public:
    /// Loads `layers` on top of those that the cell has.
    virtual void initialize(std::span<const StageBlockBlockData> layers, int index, bool bgEmpty);
    void deserialize(int index, const StageBlockData& data);
    /// Returns every layer to its pool.
    virtual void Dispose();
    virtual int getSelectBlockTableId() const { return 0; }

    // Place

    FieldManager& field() const { return *m_field; }
    int index() const { return m_index; }
    Coord coord() const { return m_coord; }
    Vec2 position() const;
    /// The cell `step` away, hole or not; null beyond the grid.
    Block* neighbour(Coord step) const;
    BlockBgData& blockBgData() const { return *m_blockBgData; }
    void initBlockBgData(bool isEmpty) { m_blockBgData->initialize(isEmpty, m_index); }
    /// Whether the cell is a hole.
    bool isBgEmpty() const { return m_blockBgData->IsEmpty(); }

    // Layers

    bool isEmpty() const { return m_blockDatas.empty(); }
    /// From the bottom up. Copy the list before a loop that changes the cell.
    std::span<BlockData* const> blockDatas() const { return m_blockDatas; }
    int blockDatasCount() const { return int(m_blockDatas.size()); }

    /// The cell's block: its top layer, or the one below while the top one is being cleared. Null for a hole and
    /// for an empty cell.
    BlockData* getBlockData() const {
        BlockData* top = getLastBlockData();
        const bool isLookedThrough = top && top->state() == BlockData::eState::Matching && m_blockDatas.size() > 1;
        return isLookedThrough ? m_blockDatas[m_blockDatas.size() - 2] : top;
    }
    /// The lowest layer of the kind `T`.
    template <class T>
    T* getBlockData() const {
        for (BlockData* layer : m_blockDatas)
            if (T* match = dynamic_cast<T*>(layer))
                return match;
        return nullptr;
    }
    BlockData* getLastBlockData() const { return isEmpty() || isBgEmpty() ? nullptr : m_blockDatas.back(); }
    BlockData* getMatchableBlockData() const;
    BlockData* getMixMatchableBlockData() const;
    /// The matchable layer that shapes see here: the block, or the layer under a cover that matches reach through.
    BlockData* getMatchLayer() const;
    /// The penetrable layers from the bottom up.
    std::vector<BlockData*> getPenetrateBlockData() const;
    /// The highest layer that is drawn at an order of -1 or more.
    BlockData* getTopShowPriority() const;
    bool containBlockType(int type) const;

    /// Of the cell's block; 0 when there is none.
    int tableId() const;
    /// Of the cell's block; -1 when there is none.
    int type() const;
    int matchType() const;

    /// Whether the cell's block may be swapped or carried.
    bool hasMovableBlock() const;
    /// Whether a falling layer finds room here: no hole, and empty or holding only what can be passed through.
    bool isVacant() const;

    /// Takes a layer of that Block row from its pool and adds it. Null when there is no such row or no layer to take.
    BlockData* loadBlockData(int tableId, const BlockLoadOptions& options = {});
    /// Loads what drops in next: a collectible when one is due, else one of the allowed kinds.
    BlockData* loadRandBlockData(Vec2 localPosition);
    /// Takes the layer from its cell into this one, and leaves it drawn where it is. A hole refuses.
    void setChildBlockData(BlockData* layer);
    /// Takes the layer off the stack. It stays on screen until it is disposed.
    void removeBlockData(BlockData& layer);

    // Events, for the cell's block

    /// Hits the cell.
    void doneMatching();
    /// Hits the highest penetrable layer that has hit points.
    void doneMatchingPenetrate();
    void dropEnd();
    void turnEnd();

private:
    friend class FieldManager;

    void setBlockData(BlockData& layer);

    FieldManager* m_field = nullptr;
    BlockBgData* m_blockBgData = nullptr;
    std::vector<BlockData*> m_blockDatas;
    int m_index = 0;
    Coord m_coord;
};

} // namespace Glimmerstep
