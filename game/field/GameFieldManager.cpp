/*
 * Joins the grid to its state machine, swipe input and boosts. A press records a cell and posts a
 * message that starts a swap; a long enough drag names the neighbour, and a valid pair moves the
 * state machine to Swap. The remaining functions pick out cells by their block and use them to
 * fill, boost or reshuffle the board.
 */
#include "game/field/GameFieldManager.h"

#include "engine/scene/Object.h"
#include "framework/core/Console.h"
#include "framework/core/SystemHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/field/FieldMessages.h"
#include "game/field/RandomPick.h"
#include "game/foundation/messages/GameMsgManager.h"

#include <algorithm>

namespace Glimmerstep {

namespace {

// In screen points; it replaces the swipe system's default of 25.
constexpr float kSwipeLength = 35;

// Cells without a block are skipped, so the test always gets a real one. It may be a member
// function of BlockData or a lambda.
template <class Test>
std::vector<Block*> cellsWhoseBlock(const FieldManager& field, Test test) {
    std::vector<Block*> cells;
    for (Block* cell : field.blocks())
        if (const BlockData* block = cell->getBlockData(); block && std::invoke(test, *block))
            cells.push_back(cell);
    return cells;
}

} // namespace

void GameFieldManager::initialize() {
    FieldManager::initialize();
    m_stateMachine.initialize();
    m_fieldSwipeSystem.initialize(kSwipeLength);
    checkNoAds();
}

// With adverts removed the field moves to local height 0 and keeps its x; otherwise it stays where
// it was built.
void GameFieldManager::checkNoAds() {
    if (User::Instance().userUserData().isNoAds())
        object().setLocalPosition({object().localPosition().x, 0});
}

void GameFieldManager::deserialize(const StageSerializeData& data) {
    FieldManager::deserialize(data);
    m_divisionBlockController.collectAllDivisionBlock();
    m_railBlockController.collectAllRailBlocks();
}

// Routines and block actions are stopped before the grid they work on is disposed of.
void GameFieldManager::Dispose() {
    stopAllRoutines();
    m_blockActionMgr.Dispose();
    FieldManager::Dispose();
}

void GameFieldManager::update() {
    if (blockCount() == 0)
        return;
    m_stateMachine.update();
    checkSwipeUpdate();
}

void GameFieldManager::startFreeMatching(bool skipTurnEnd) {
    startSwapMatching(eMatchingState::Free, {}, skipTurnEnd);
}

void GameFieldManager::startSwapMatching(eMatchingState state, const BlockSwapData& swapData, bool skipTurnEnd) {
    setStateMachineCase(eCase::MatchAndDrop, {state, swapData, skipTurnEnd});
}

void GameFieldManager::onBlockPressed(int blockIndex) {
    if (!isIn(eCase::Ready) && !isIn(eCase::UseItem))
        return;
    m_latestPointerDownBlockIndex = blockIndex;
    m_swapData.clear();
    // In UseItem the press is only recorded, and no swap is begun.
    if (isIn(eCase::Ready))
        postMsg<MsgBeginSwap>(*this, blockIndex);
}

void GameFieldManager::onBlockReleased() {
    // A quick flick covers its whole length in the frame in which it ends.
    checkSwipeUpdate();
    // This must follow the swipe check, which still needs the start of the touch and the pressed
    // cell.
    m_fieldSwipeSystem.resetAll();
    resetPointerIndexes();
}

void GameFieldManager::checkSwipeUpdate() {
    m_fieldSwipeSystem.update();
    const std::optional<Coord> step = m_fieldSwipeSystem.direction();
    // A drag may stay long for many frames. Once the first has entered Swap, endSwap turns the
    // others down because the field is no longer in Ready.
    if (m_fieldSwipeSystem.swipe() && step && m_latestPointerDownBlockIndex != kNoBlock)
        endSwap(indexToCoord(m_latestPointerDownBlockIndex) + *step);
}

void GameFieldManager::beginSwap(int blockIndex) {
    m_swapData.clear();
    if (const Block* cell = getBlock(blockIndex); cell && cell->hasMovableBlock() && isEnableSwapState())
        m_swapData.setBeginBlockIndex(cell->coord());
}

void GameFieldManager::endSwap(Coord coord) {
    const Block* cell = getBlock(coord);
    // The conditions run in order, so setEndBlockIndex sees only a cell whose block can move. The
    // exchange passes the pair on and leaves no pending swap behind.
    if (isEnableSwapState() && cell && cell->hasMovableBlock() && m_swapData.setEndBlockIndex(coord))
        setStateMachineCase(eCase::Swap, {std::exchange(m_swapData, {})});
}

BlockMatchingResult GameFieldManager::getMixMatchingResult(const BlockSwapData& swap) const {
    return BlockMatching::getMixMatchingResult(swap, *this);
}

std::vector<Block*> GameFieldManager::getSpecialCells() const {
    return cellsWhoseBlock(*this, &BlockData::isSpecial);
}

std::vector<Block*> GameFieldManager::getPlainCells() const {
    return cellsWhoseBlock(*this, &BlockData::isPlain);
}

std::vector<Block*> GameFieldManager::getShuffleCells() const {
    return cellsWhoseBlock(*this, [](const BlockData& block) {
        return !block.isCover() && block.hp() > 0 && (block.isPlain() || block.isSpecial());
    });
}

std::vector<BlockData*> GameFieldManager::getShuffleBlocks() {
    std::vector<Block*> cells = getShuffleCells();
    std::vector<BlockData*> layers;
    layers.reserve(cells.size());
    for (const Block* cell : cells)
        layers.push_back(cell->getBlockData());

    // Only the cells are shuffled, while the layers keep their old order. If cells A, B, C held a,
    // b, c and are now C, A, B, then a goes to C, b to A and c to B.
    SystemHelper::shuffle(cells);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->setChildBlockData(layers[i]);
    return layers;
}

bool GameFieldManager::fillEmptyCells() {
    bool hasFilled = false;
    for (Block* cell : blocks()) {
        if (cell->isBgEmpty() || !cell->isEmpty())
            continue;
        std::vector<int> kinds = randomDropBlocks();
        shuffleEvenly(kinds);
        // Tries the kinds in random order until one completes no shape. If the first would match,
        // it is removed and disposed of, and the second is tried. The last kind stays even if it
        // matches, so the cell is not left empty for want of a better one.
        for (const int kind : kinds) {
            BlockData* layer = cell->loadBlockData(kind);
            if (!layer)
                break;
            hasFilled = true;
            if (kind == kinds.back() || !isEnableMatching(cell->coord()))
                break;
            cell->removeBlockData(*layer);
            layer->Dispose();
        }
    }
    return hasFilled;
}

void GameFieldManager::setBoostItem(const std::vector<int>& makeTypes) {
    if (makeTypes.empty())
        return;
    std::vector<Block*> candidates = getPlainCells();
    Console::assertThat(!candidates.empty());

    for (const int makeType : makeTypes) {
        // Shuffling anew for each boost makes the first suitable candidate a random one. The
        // search stops at that cell, so `boost` holds the row chosen for it.
        shuffleEvenly(candidates);
        const BlockRow* boost = nullptr;
        const auto place = std::ranges::find_if(candidates, [&](const Block* cell) {
            boost = chooseBoostFor(*cell, eBlockMakeType(makeType));
            return boost != nullptr;
        });
        if (place == candidates.end())
            continue;

        Block& cell = **place;
        // The old block can go now, because its colour was already read when the boost was chosen.
        cell.getBlockData()->countOffAndDispose();
        cell.loadBlockData(boost->id);
        std::erase(candidates, &cell);
        // Neighbours are struck off as well, so that later boosts do not land right beside this
        // one.
        for (const Coord step : Step::All)
            std::erase(candidates, cell.neighbour(step));
    }
    // Set whenever boosts were asked for, even if none found a place.
    m_isFirstSetBoost = true;
}

const BlockRow* GameFieldManager::chooseBoostFor(const Block& cell, eBlockMakeType makeType) const {
    // This type ignores the colour of the block it replaces, so any candidate cell will do.
    if (makeType == eBlockMakeType::Making3)
        return pickAtRandom(table<BlockTable>().getSameMakeTypes(makeType));

    const int colour = cell.getBlockData()->colorType();
    // limitBlocks holds block ids, so each is looked up to compare colours. The boost keeps the
    // cell's colour, which must be among those allowed, and a cell that already completes a shape
    // is refused.
    const bool isColourAllowed =
        std::ranges::any_of(limitBlocks(), [&](int id) { return tableRow<BlockRow>(id)->colorType == colour; });
    if (!isColourAllowed || isEnableMatching(cell.coord()))
        return nullptr;
    return pickAtRandom(table<BlockTable>().getSameTypes(colour, makeType));
}

void GameFieldManager::sendScore(int score, Vec2 position) {
    postMsg<MsgSendScore>(*this, score, position);
}

void GameFieldManager::shakeCamera(float duration, float magnitude) {
    postMsg<MsgPlaySceneShakeCamera>(*this, duration, magnitude);
}

} // namespace Glimmerstep
