/*
 * Keeps a list of the board's slime and the one cell that it grows onto next.
 * collectAllDivisionBlock brings the list up to date and ends by picking that cell, and
 * createDivisionBlock grows on the pick, so they have to run in that order. After growth the pick
 * stays in m_latestBlock, where the next search starts.
 */
#include "game/field/blocks/DivisionBlockController.h"

#include "framework/core/Console.h"
#include "game/field/GameFieldManager.h"
#include "game/field/blocks/BlockDivisionData.h"

#include <algorithm>

namespace Glimmerstep {

void DivisionBlockController::clear() {
    std::erase_if(m_blockdatas, [](const BlockData* layer) { return !layer; });
    // A pick whose cell holds no slime is dropped as well, so a fresh one has to be collected
    // after this.
    if (m_latestBlock && !m_latestBlock->getBlockData<BlockDivisionData>())
        m_latestBlock = nullptr;
}

void DivisionBlockController::collectAllDivisionBlock() {
    for (const Block* cell : m_fieldMgr.blocks()) {
        if (!cell->getBlockData() || cell->getBlockData()->stopsMatches())
            continue;
        BlockData* slime = cell->getBlockData<BlockDivisionData>();
        // New slime goes to the end and known slime is not added twice, so searchLatestBlock meets
        // earlier arrivals first.
        if (slime && std::ranges::count(m_blockdatas, slime, &BlockDataRef::get) == 0)
            m_blockdatas.emplace_back(slime);
    }
    setLatestBlock();
}

void DivisionBlockController::createDivisionBlock() {
    // Reading the flag also resets it, so one report of damage holds back a single spread.
    if (!m_latestBlock || std::exchange(m_isDamaged, false))
        return;
    if (BlockData* slime = BlockDivisionData::growOn(*m_latestBlock))
        m_blockdatas.emplace_back(slime);
}

int DivisionBlockController::getCount() const {
    Console::debug("divisionBlock Count : {0}", m_blockdatas.size());
    return int(m_blockdatas.size());
}

Block* DivisionBlockController::searchLatestBlock() const {
    if (m_blockdatas.empty())
        return nullptr;
    const BlockData* newest = m_latestBlock ? m_latestBlock->getBlockData() : nullptr;
    if (newest && newest->makeType() == eBlockMakeType::Division)
        if (Block* cell = BlockDivisionData::searchCellToGrowOn(*m_latestBlock))
            return cell;

    for (const BlockData* slime : m_blockdatas)
        if (Block* cell = slime ? BlockDivisionData::searchCellToGrowOn(*slime->parent()) : nullptr)
            return cell;
    return nullptr;
}

} // namespace Glimmerstep
