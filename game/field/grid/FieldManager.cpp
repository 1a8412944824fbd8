/*
 * Builds the cells, loads a stage into them and keeps the lists of what may drop in. setUp comes
 * first, then initialize creates the cells in index order, and deserialize fills them, pairs the
 * warps and centres the field. Every lookup by coordinate relies on a cell's place in m_blocks
 * being its index. Swaps and hits are passed on to the cells, which manage their own layers.
 */
#include "game/field/grid/FieldManager.h"

#include "engine/scene/World.h"
#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/RandomPick.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/field/grid/BlockSwapData.h"
#include "game/field/grid/BoardFrame.h"

#include <algorithm>
#include <map>
#include <set>

namespace Glimmerstep {

namespace {

// Shuffling before the cut makes the kept cells a random choice. The count is clamped, so -1 gives
// none and 5 out of 3 cells gives all 3.
std::vector<Block*> drawAtMost(std::vector<Block*> cells, int count) {
    shuffleEvenly(cells);
    cells.resize(std::size_t(std::clamp(count, 0, int(cells.size()))));
    return cells;
}

// The area query leaves out cells without a block, so getBlockData is not null for any cell
// returned here. At a corner of the grid at most three cells remain.
std::vector<Block*> cellsAround(const FieldManager& field, Coord centre) {
    std::vector<Block*> cells = field.getAreaBlocks(centre + Coord{-1, -1}, 3, 3);
    std::erase(cells, field.getBlock(centre));
    return cells;
}

} // namespace

void FieldManager::setUp(Builder blockTemplate, int rowCount, int colCount) {
    m_blockTemplate = std::move(blockTemplate);
    m_rowCount = rowCount;
    m_colCount = colCount;
    object().addChild("Frame").add<BoardFrame>(*this);
}

void FieldManager::initialize() {
    // createBlock appends, so this needs an empty m_blocks for places and indexes to agree.
    for (int index = 0; index < m_rowCount * m_colCount; ++index)
        createBlock(indexToCoord(index));
}

Vec2 FieldManager::getBlockStartPos() const {
    // Centres the grid on the field's own origin: nine cells of 0.8 start at (1 - 9) * 0.8 / 2 =
    // -3.2 and end at 3.2.
    return (1.0f - Vec2(m_rowCount, m_colCount)) * blockSize() / 2.0f;
}

Block& FieldManager::createBlock(Coord coord, std::span<const StageBlockBlockData> layers, bool bgEmpty) {
    Object& cell = world().instantiate(m_blockTemplate, "Block", &object());
    cell.setSize(blockSize()).setLocalPosition(getBlockStartPos() + blockSize() * Vec2(coord.r, coord.c));

    Block& block = *cell.get<Block>();
    // Block::initialize uses both the field and the background, so they are set before it is
    // called.
    block.m_field = this;
    block.m_blockBgData = world().instantiate(BlockBgData::build, "BlockBg", &cell).get<BlockBgData>();
    m_blocks.push_back(&block);
    block.initialize(layers, coordToIndex(coord), bgEmpty);
    return block;
}

// The stage's grid, as its designer saw it, stands in the corner of this one, which is centred on it later. The cells
// that it does not have are holes, so that the stage plays with exactly the cells it has.
void FieldManager::deserialize(const StageSerializeData& data) {
    static const StageBlockData kHole{.blockBgEmpty = true};
    // A stage without a size of its own takes that of this grid.
    const int stageRows = data.rowCount > 0 ? data.rowCount : m_rowCount;
    const int stageCols = data.colCount > 0 ? data.colCount : m_colCount;
    for (Block* block : m_blocks) {
        const Coord at = block->coord();
        // The stage's list is indexed by its own width: in a stage 7 wide on a grid 9 wide, cell
        // (2,1) is entry 9 but has block index 11.
        const auto inStage = std::size_t(at.r) + std::size_t(at.c) * std::size_t(stageRows);
        // The check on r is needed besides the one on the list's length: with 7 stage rows, cell
        // (7,0) would otherwise read entry 7, which belongs to (0,1). Cells beyond a list that is
        // too short become holes.
        const bool isInStage = at.r < stageRows && at.c < stageCols && inStage < data.stageblocks.size();
        block->deserialize(block->index(), isInStage ? data.stageblocks[inStage] : kHole);
    }

    for (const LimitBlockData& limit : data.fieldLimitBlock)
        if (!limit.isEmpty)
            addLimitBlock(limit.blockTableId);

    // The first supply of a kind wins; a later one for the same kind is skipped and its count is
    // not added.
    for (const DropStuffBlockData& supply : data.dropStuffBlocks)
        if (std::ranges::count(m_dropStuffBlocks, supply.blockTableId, &DropStuffBlockData::blockTableId) == 0)
            m_dropStuffBlocks.push_back(supply);

    // Pairing waits until all cells are loaded, as a warp's partner may lie in a later cell.
    // Centring also needs to know which cells are holes.
    initWarpOutBlocks();
    repositionField();
}

// The first two warps of an id are a pair. The stage reader refuses a third, which is left without a partner here, so
// that it cannot make the pair one-way.
void FieldManager::initWarpOutBlocks() {
    std::map<int, BlockWarpData*> unpaired;
    std::set<int> paired;
    for (const Block* block : m_blocks) {
        BlockWarpData* warp = block->getBlockData<BlockWarpData>();
        if (!warp)
            continue;
        // Recorded before the pairing check, so a warp without a partner still counts as a warp
        // cell.
        m_warpBlockIndexes.insert(block->index());
        if (paired.contains(warp->warpId()))
            continue;
        // try_emplace either stores the first warp of an id or finds it again. With three warps of
        // id 3, the first is stored, the second is linked to it in both directions, and the third
        // is skipped above because 3 is already in paired.
        if (const auto [first, isNew] = unpaired.try_emplace(warp->warpId(), warp); !isNew) {
            first->second->setWarpOutBlock(warp);
            warp->setWarpOutBlock(first->second);
            paired.insert(warp->warpId());
        }
    }
}

void FieldManager::repositionField() {
    std::optional<Rect> bounds;
    for (const Block* block : m_blocks) {
        if (block->isBgEmpty())
            continue;
        const Vec2 at = block->position();
        // The box spans cell centres. If a stage 7 wide fills columns 0 to 6 of 9, with the field
        // at the origin, these run from -3.2 to 1.6, so the centre is -0.8 and the field moves 0.8
        // to the right.
        bounds = bounds ? Rect{glm::min(bounds->min, at), glm::max(bounds->max, at)} : Rect{at, at};
    }
    // A board made up of holes has no box and stays where it is.
    if (bounds)
        object().setPosition(object().position() - bounds->centre());
}

void FieldManager::Dispose() {
    for (Block* block : m_blocks) {
        // Layers hang below the cell's object, so they go back to their pools before that object
        // is destroyed.
        block->Dispose();
        block->object().destroy();
    }
    m_blocks.clear();
}

Block* FieldManager::searchTopBlock(int r) const {
    for (int c = m_colCount - 1; c >= 0; --c)
        if (Block* block = getBlock({r, c}); block && !block->isBgEmpty())
            return block;
    return nullptr;
}

bool FieldManager::isTopBlock(Coord coord) const {
    const Block* top = searchTopBlock(coord.r);
    return top && top->coord() == coord;
}

bool FieldManager::isBottomBlock(Coord coord) const {
    // The lowest cell that is no hole settles the answer, so the loop returns at the first one; a
    // column of holes gives false.
    for (int c = 0; c < m_colCount; ++c)
        if (const Block* block = getBlock({coord.r, c}); block && !block->isBgEmpty())
            return c == coord.c;
    return false;
}

std::vector<Block*> FieldManager::getAreaBlocks(Coord corner, int rowWidth, int colHeight, bool searchEmpty) const {
    std::vector<Block*> cells;
    for (int r = corner.r; r < corner.r + rowWidth; ++r) {
        for (int c = corner.c; c < corner.c + colHeight; ++c) {
            Block* cell = getBlock({r, c});
            if (!cell)
                continue;
            const BlockData* block = cell->getBlockData();
            // With searchEmpty, holes and empty cells are returned too, so callers must then
            // expect getBlockData to be null.
            if (searchEmpty || (block && (block->hp() > 0 || block->isPenetrate())))
                cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<Block*> FieldManager::getAroundRandomBlocks(Coord centre, int count) const {
    return drawAtMost(cellsAround(*this, centre), count);
}

std::vector<Block*> FieldManager::getAroundRandomMatchableBlocks(Coord centre, int count) const {
    std::vector<Block*> cells = cellsAround(*this, centre);
    std::erase_if(cells, [](const Block* cell) {
        // The cover is judged by the cell's block, but the matchable layer may be any in the
        // stack, also one beneath it.
        return cell->getBlockData()->stopsMatches() || !cell->getMatchableBlockData();
    });
    return drawAtMost(std::move(cells), count);
}

std::vector<Block*> FieldManager::getAffectAroundBlock(const Block& block) const {
    std::vector<Block*> cells;
    for (const Coord step : Step::All) {
        Block* cell = block.neighbour(step);
        if (cell && cell->getBlockData() && cell->getBlockData()->isAffectByAround())
            cells.push_back(cell);
    }
    return cells;
}

void FieldManager::swapBlock(const BlockSwapData& swapData) {
    Block* begin = getBlock(swapData.begin());
    Block* end = getBlock(swapData.end());
    if (!begin) {
        Console::error("beginBlock is null, row {0}, col {1}", swapData.begin().r, swapData.begin().c);
    } else if (!end) {
        Console::error("endBlock is null, row {0}, col {1}", swapData.end().r, swapData.end().c);
    } else {
        // Kept aside because after the next line the begin cell holds both blocks, and
        // getBlockData would choose between them by priority. Other layers of the two cells stay
        // put. If one cell has no block, the null is ignored and the swap becomes a plain move.
        BlockData* pressed = begin->getBlockData();
        begin->setChildBlockData(end->getBlockData());
        end->setChildBlockData(pressed);
    }
}

void FieldManager::doneMatching(int index) {
    Console::assertThat(index >= 0, "Invalid block index {0}", index);
    if (Block* block = getBlock(index))
        block->doneMatching();
}

bool FieldManager::isLimitBlock(int tableId) const {
    return std::ranges::find(m_limitBlocks, tableId) != m_limitBlocks.end();
}

void FieldManager::addLimitBlock(int tableId) {
    const BlockRow* row = tableRow<BlockRow>(tableId);
    if (!row)
        return;
    // The check has to come before the id is added to m_limitBlocks, or it would find the id
    // itself and no kind would ever drop. An id that the stage lists twice is thus entered only
    // once here.
    if (row->isRandomDrop && !isLimitBlock(tableId))
        m_randomDropBlocks.push_back(tableId);
    m_limitBlocks.push_back(tableId);
}

void FieldManager::AddAutoLimitBlock() {
    for (const BlockRow& row : table<BlockTable>())
        if (row.isRandomDrop && !isLimitBlock(row.id))
            return addLimitBlock(row.id);
}

int FieldManager::getRandomDropTableId() const {
    return pickAtRandom(m_randomDropBlocks);
}

int FieldManager::getDropStuffBlockTableId() {
    const auto next = std::ranges::find_if(m_dropStuffBlocks, [](const DropStuffBlockData& supply) {
        return supply.blockTableId > 0 && supply.count > 0;
    });
    // Drops the entries before the next usable one; when none is usable, that is the whole list.
    // From counts of 0 and 2, the first entry goes and the second is left with 1. An entry that
    // reaches 0 stays until the next call, and until then isDropStuffBlockData still returns true.
    m_dropStuffBlocks.erase(m_dropStuffBlocks.begin(), next);
    if (m_dropStuffBlocks.empty())
        return 0;
    --m_dropStuffBlocks.front().count;
    return m_dropStuffBlocks.front().blockTableId;
}

void FieldManager::setFieldStuffBlockCount(int count) {
    m_fieldStuffBlockCount = std::max(count, 0);
}

} // namespace Glimmerstep
