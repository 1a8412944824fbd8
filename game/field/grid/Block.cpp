/*
 * Keeps a cell's stack of layers in priority order and answers for the cell. A layer arrives from
 * a pool through loadBlockData or from another cell through setChildBlockData, and both hand it to
 * setBlockData, which alone inserts into the stack. Most questions and events then go to the one
 * layer that getBlockData picks, while the searches for matchable, penetrable or visible layers
 * walk the stack themselves.
 */
#include "game/field/grid/Block.h"

#include "engine/scene/Object.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/grid/FieldManager.h"
#include "game/field/stage/StageSerializeData.h"
#include "game/foundation/pools/GamePoolManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace Glimmerstep {

namespace {

/// Collectibles wait for their turn while this many are on the board.
constexpr int kMostCollectiblesAtOnce = 2;

// The iterators set the direction: begin and end give the lowest layer that passes, rbegin and
// rend the highest. std::invoke lets the test be a lambda or a pointer to a member function such
// as &BlockData::isMatchable. An empty stack gives null.
template <class Iterator, class Test>
BlockData* firstLayer(Iterator begin, Iterator end, Test test) {
    const Iterator found = std::find_if(begin, end, [&](const BlockData* layer) { return std::invoke(test, *layer); });
    return found == end ? nullptr : *found;
}

} // namespace

void Block::initialize(std::span<const StageBlockBlockData> layers, int index, bool bgEmpty) {
    m_index = index;
    m_coord = m_field->indexToCoord(index);
    object().setName(fmt::format("Block {0}", index));
    // Reads m_index to choose the tile, so the index has to be stored first.
    initBlockBgData(bgEmpty);
    // The order of the list matters only between layers of equal priority, where the later one
    // ends up higher.
    for (const StageBlockBlockData& layer : layers)
        loadBlockData(
            layer.blockTableId,
            {.turnLimit = layer.turnLimit, .eRot = layer.eRot, .isFlip = layer.isFlip, .warpId = layer.warpIdx});
}

void Block::deserialize(int index, const StageBlockData& data) {
    initialize(data.blockBlockDatas, index, data.blockBgEmpty);
}

void Block::Dispose() {
    // Layers on their way out are off the stack, but still hang below the cell.
    for (BlockData* layer : object().getAllInChildren<BlockData>(Include::Inactive))
        layer->Dispose();
}

Vec2 Block::position() const {
    return object().position();
}

Block* Block::neighbour(Coord step) const {
    return m_field->getBlock(m_coord + step);
}

BlockData* Block::getMatchableBlockData() const {
    return firstLayer(m_blockDatas.begin(), m_blockDatas.end(), &BlockData::isMatchable);
}

BlockData* Block::getMixMatchableBlockData() const {
    return firstLayer(m_blockDatas.begin(), m_blockDatas.end(), &BlockData::isMixMatchable);
}

BlockData* Block::getMatchLayer() const {
    BlockData* block = getBlockData();
    // The search starts at the bottom, so if several layers are matchable, the lowest one is
    // returned and not the one nearest the cover.
    if (block && block->isUsePenetrateMatch())
        return getMatchableBlockData();
    return block && block->isMatchable() ? block : nullptr;
}

std::vector<BlockData*> Block::getPenetrateBlockData() const {
    std::vector<BlockData*> layers;
    std::ranges::copy_if(m_blockDatas, std::back_inserter(layers), &BlockData::isPenetrate);
    return layers;
}

BlockData* Block::getTopShowPriority() const {
    return firstLayer(m_blockDatas.rbegin(), m_blockDatas.rend(),
                      [](const BlockData& layer) { return layer.showPriority() >= -1; });
}

bool Block::containBlockType(int type) const {
    return std::ranges::find(m_blockDatas, type, &BlockData::type) != m_blockDatas.end();
}

int Block::tableId() const {
    const BlockData* block = getBlockData();
    return block ? block->tableId() : 0;
}

int Block::type() const {
    const BlockData* block = getBlockData();
    return block ? block->type() : -1;
}

int Block::matchType() const {
    const BlockData* block = getBlockData();
    return block ? block->matchType() : -1;
}

bool Block::hasMovableBlock() const {
    const BlockData* block = getBlockData();
    return block && block->isMovable();
}

bool Block::isVacant() const {
    // getBlockData is null for a hole and for an empty cell, so both are ruled out before it is
    // dereferenced.
    return !isBgEmpty() && (isEmpty() || getBlockData()->isPenetrate());
}

BlockData* Block::loadBlockData(int tableId, const BlockLoadOptions& options) {
    const BlockRow* row = tableRow<BlockRow>(tableId);
    const BlockInitRow* initRow = row ? tableRow<BlockInitRow>(row->blockInitId) : nullptr;
    // The pool is asked only once both rows are found, so a bad id takes no layer out of it.
    BlockData* layer = initRow ? GamePoolManager::Instance().pop<BlockData>(row->fileName) : nullptr;
    if (!layer)
        return nullptr;

    layer->setParent(*this);
    layer->object().setLocalPosition(options.localPosition).setScale(1);
    layer->initialize({row, initRow, options.turnLimit, options.eRot, options.isFlip, options.warpId},
                      options.makingAni, options.isWarpOut);
    // Comes after initialize, because the insertion sorts by priority, which depends on the row
    // handed over there.
    setBlockData(*layer);
    return layer;
}

BlockData* Block::loadRandBlockData(Vec2 localPosition) {
    int tableId = 0;
    // Asking for a collectible uses up one of the supply, so the board's count is checked first:
    // with 0 or 1 on the board one is taken, with 2 the supply stays untouched. A used-up supply
    // gives 0 and falls through to the random kinds.
    if (m_field->fieldStuffBlockCount() < kMostCollectiblesAtOnce)
        tableId = m_field->getDropStuffBlockTableId();
    if (tableId <= 0)
        tableId = m_field->getRandomDropTableId();
    return tableId > 0 ? loadBlockData(tableId, {.localPosition = localPosition}) : nullptr;
}

void Block::setChildBlockData(BlockData* layer) {
    // A hole refuses before the old cell is touched, so the layer then stays where it was.
    if (!layer || isBgEmpty())
        return;
    // Has to precede setParent, after which parent() would name this cell and the old one would
    // keep a stale pointer. It also keeps a layer that is already here from being listed twice.
    if (layer->parent())
        layer->parent()->removeBlockData(*layer);
    layer->setParent(*this);
    setBlockData(*layer);
}

void Block::removeBlockData(BlockData& layer) {
    std::erase(m_blockDatas, &layer);
}

// Among equals the newcomer goes on top: a special block must lie over the block whose match made it.
void Block::setBlockData(BlockData& layer) {
    // Needs a stack that is already sorted, so a layer's priority must not change while it lies
    // there. With priorities 0, 5, 5, a new 5 goes in at position 3 and a new 3 at position 1.
    m_blockDatas.insert(std::ranges::upper_bound(m_blockDatas, layer.priority(), {}, &BlockData::priority), &layer);
}

void Block::doneMatching() {
    // While the top layer is being cleared and another lies below it, getBlockData gives the lower
    // one, so a second hit reaches that layer.
    if (BlockData* block = getBlockData())
        block->doneMatching();
}

void Block::doneMatchingPenetrate() {
    // Unlike getBlockData, this does not look past a layer that is being cleared: hit points alone
    // decide whether it can take the hit.
    const auto isBreakable = [](const BlockData& layer) { return layer.isPenetrate() && layer.hp() > 0; };
    if (BlockData* layer = firstLayer(m_blockDatas.rbegin(), m_blockDatas.rend(), isBreakable))
        layer->doneMatching();
}

void Block::dropEnd() {
    if (BlockData* block = getBlockData())
        block->dropEnd();
}

void Block::turnEnd() {
    if (BlockData* block = getBlockData())
        block->turnEnd();
}

} // namespace Glimmerstep
