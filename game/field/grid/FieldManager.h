#pragma once

#include "engine/scene/Templates.h"
#include "game/field/grid/Block.h"
#include "game/field/stage/StageSerializeData.h"

#include <set>
#include <span>
#include <vector>

namespace Glimmerstep {

class BlockSwapData;
class BlockWarpData;
class GameFieldManager;

/// The grid of cells, as play and the editor share it. It loads a stage into the cells, knows what may drop in, and
/// answers the questions about neighbourhoods, areas and gravity.
class FieldManager : public Component {
public:
    /// Makes this a complete board, with its frame, for a builder that has just added it to an object.
    /// `blockTemplate` adds a `Block` to a cell's object, which is then given its size and background.
    void setUp(Builder blockTemplate, int rowCount = kMaxGridSide, int colCount = kMaxGridSide);

    /// Builds the empty cells.
    virtual void initialize();
    /// Loads a stage into the cells, pairs its warps and centres the board on the world's origin.
    virtual void deserialize(const StageSerializeData& data);
    /// Returns every layer to its pool and destroys the cells.
    virtual void Dispose();

    /// This field, when it is one that is played on.
    virtual GameFieldManager* playField() { return nullptr; }
    /// Whether warps show their pair ids, as they do in the editor.
    virtual bool showsWarpIds() const { return false; }
    /// Every warp that is loaded into a cell reports its pair id here; 0 when it has none yet.
    virtual void onWarpLoaded(int /*warpId*/) {}

    // Cells

    /// Cells from left to right. Setting it builds nothing.
    int rowCount() const { return m_rowCount; }
    void setRowCount(int count) { m_rowCount = count; }
    /// Cells from bottom to top.
    int colCount() const { return m_colCount; }
    void setColCount(int count) { m_colCount = count; }
    int blockCount() const { return int(m_blocks.size()); }
    Vec2 blockSize() const { return Vec2(kCellSide); }
    /// Where the bottom left cell lies in the field.
    Vec2 getBlockStartPos() const;
    /// Appends a cell. They must be created in index order.
    Block& createBlock(Coord coord, std::span<const StageBlockBlockData> layers = {}, bool bgEmpty = false);

    int coordToIndex(Coord coord) const { return coord.r + coord.c * m_rowCount; }
    Coord indexToCoord(int index) const { return {index % m_rowCount, index / m_rowCount}; }
    bool isValidBlockIndex(int index) const { return index >= 0 && index < blockCount(); }
    bool isValidBlockIndex(Coord at) const { return at.r >= 0 && at.r < m_rowCount && at.c >= 0 && at.c < m_colCount; }
    /// Null beyond the grid.
    Block* getBlock(int index) const { return isValidBlockIndex(index) ? m_blocks[std::size_t(index)] : nullptr; }
    Block* getBlock(Coord coord) const { return isValidBlockIndex(coord) ? getBlock(coordToIndex(coord)) : nullptr; }
    /// In index order: the bottom row first, from left to right.
    std::span<Block* const> blocks() const { return m_blocks; }

    /// The highest cell of column `r` that is no hole.
    Block* searchTopBlock(int r) const;
    bool isTopBlock(Coord coord) const;
    bool isBottomBlock(Coord coord) const;

    /// The cells of a rectangle, clipped to the grid, column by column. Unless `searchEmpty`, only those whose block
    /// has hit points or is penetrable.
    std::vector<Block*> getAreaBlocks(Coord corner, int rowWidth, int colHeight, bool searchEmpty = false) const;
    /// Up to `count` of the eight cells around `centre` that an area query finds, in random order.
    std::vector<Block*> getAroundRandomBlocks(Coord centre, int count) const;
    /// The same, of the cells that have a matchable layer and no cover that stops matches.
    std::vector<Block*> getAroundRandomMatchableBlocks(Coord centre, int count) const;
    /// The neighbours whose block breaks when `block` is matched.
    std::vector<Block*> getAffectAroundBlock(const Block& block) const;

    /// Exchanges the blocks of the two cells, and leaves them drawn where they are.
    void swapBlock(const BlockSwapData& swapData);
    /// Hits a cell.
    void doneMatching(int index);

    // What drops in

    /// The Block rows that the stage allows, in its order.
    const std::vector<int>& limitBlocks() const { return m_limitBlocks; }
    bool isLimitBlock(int tableId) const;
    /// Allows the first kind that may drop at random and is not allowed yet.
    void AddAutoLimitBlock();
    /// One of the allowed kinds that may drop at random; 0 when there is none.
    int getRandomDropTableId() const;
    /// The kinds that drop in at random, once each.
    const std::vector<int>& randomDropBlocks() const { return m_randomDropBlocks; }
    bool isDropStuffBlockData() const { return !m_dropStuffBlocks.empty(); }
    /// Takes the next collectible off the stage's supply; 0 when it is used up.
    int getDropStuffBlockTableId();
    int fieldStuffBlockCount() const { return m_fieldStuffBlockCount; }
    void setFieldStuffBlockCount(int count);

    // Gravity

    bool containWarpBlock(int index) const { return m_warpBlockIndexes.contains(index); }
    /// The warp of a cell, or null.
    BlockWarpData* getWarp(const Block& block) const;

    struct DropTarget {
        /// Where a layer falls straight down to; null when it cannot.
        Block* block = nullptr;
        /// It cannot, but there may be room to one side.
        bool downBoth = false;
    };
    DropTarget searchDownDroppableBlock(const Block& from) const;
    bool isSearchDownDroppableBlock(const Block& from) const { return searchDownDroppableBlock(from).block != nullptr; }
    bool isDownableBlockBoth(const Block* block) const;
    /// Whether something can still fall straight down through `coord`, from above or out of a warp.
    bool isSearchUpDroppableBlock(Coord coord) const;
    /// The cell of the next layer that may fall towards `coord`: the nearest one above it, or else one beside it.
    Block* searchUpDroppableBlock(Coord coord, bool ignoreDropInWarp = false) const;

private:
    void addLimitBlock(int tableId);
    void initWarpOutBlocks();
    void repositionField();
    Block* searchSideDroppableBlock(Coord coord) const;

    int m_rowCount = kMaxGridSide;
    int m_colCount = kMaxGridSide;
    Builder m_blockTemplate;
    std::vector<Block*> m_blocks;
    std::vector<int> m_limitBlocks;
    /// The allowed kinds that drop at random, each once.
    std::vector<int> m_randomDropBlocks;
    std::vector<DropStuffBlockData> m_dropStuffBlocks;
    int m_fieldStuffBlockCount = 0;
    std::set<int> m_warpBlockIndexes;
};

} // namespace Glimmerstep
