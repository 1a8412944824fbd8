/*
 * Turns matches on the grid into hits, scores and special blocks. The static searches collect
 * shapes and collectibles on their exits in a BlockMatchingResult, and the matching methods then
 * hit every result before they place any special block. A swap is resolved by a routine after a
 * pause, with m_isFirstMatching set until it ends; free matching resolves at once. Searching is
 * not purely reading: it sets the layers of a found shape to None, which hit relies on. The
 * isEnable methods share the shape test but leave the layers alone.
 */
#include "game/field/matching/BlockMatching.h"

#include "framework/core/Console.h"
#include "game/field/FieldMessages.h"
#include "game/field/GameFieldManager.h"
#include "game/field/RandomPick.h"
#include "game/field/blocks/SimpleBlocks.h"
#include "game/field/matching/MatchRules.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/settings/GameSettings.h"

namespace Glimmerstep {

namespace {

using eState = BlockData::eState;

void searchStuffExit(const Block& cell, BlockMatchingResult& found) {
    const BlockData* block = cell.getBlockData();
    if (block && block->makeType() == eBlockMakeType::Stuff && cell.getBlockData<BlockStuffHoleData>())
        found.add({.blockIndexes = {cell.index()}, .beginIndex = cell.index()});
}

/// The largest shape from `origin` of cells that have its colour and pass `test`.
template <class Test>
const MatchRuleRow* findShape(const Block& origin, Test test) {
    // Without a match layer the origin has no colour to compare, so no shape can start there.
    const BlockData* originLayer = origin.getMatchLayer();
    if (!originLayer)
        return nullptr;
    const auto belongs = [&, type = originLayer->matchType()](const Block& cell) {
        const BlockData* layer = cell.getMatchLayer();
        return layer && layer->matchType() == type && test(cell, *layer);
    };
    // The first rule that fits wins, so a shape of five is not reported as the three it contains,
    // as long as the larger rule stands later in the table.
    for (const MatchRuleRow& rule : matchRulesLargestFirst())
        if (fitsShape(rule, origin, belongs))
            return &rule;
    return nullptr;
}

void searchShape(const Block& origin, BlockMatchingResult& found) {
    const MatchRuleRow* rule = findShape(origin, [&](const Block& cell, const BlockData& layer) {
        const bool hasArrived = layer.state() == eState::None || layer.state() == eState::Landing;
        // Cells already in the result are refused, which keeps two shapes of one search from
        // sharing a cell.
        return hasArrived && !found.containAllBlockIndexes(cell.index());
    });
    if (!rule)
        return;
    std::vector<int> indexes = shapeIndexes(*rule, origin);
    // A layer that is still landing may be matched, but hit passes over blocks whose state is not
    // None. Without this reset such a block would be found and then left standing.
    for (const int index : indexes)
        origin.field().getBlock(index)->getMatchLayer()->setState(eState::None);
    found.add({.matchRuleTableId = rule->id,
               .matchType = origin.getMatchLayer()->matchType(),
               .blockIndexes = std::move(indexes),
               .matchScore = rule->matchScore,
               .beginIndex = origin.index()});
}

const MixMatchRuleRow* mixRuleOf(const BlockSwapData& swapData, const FieldManager& field) {
    const Block* begin = field.getBlock(swapData.begin());
    const Block* end = field.getBlock(swapData.end());
    return begin && end ? findMixRule(begin->getBlockData(), end->getBlockData()) : nullptr;
}

bool earns(const MakingRuleRow& rule, const BlockMatchingResult::Result& shape, eSwapDir direction) {
    // The rule must name both the shape and its colour, and its direction must be All or that of
    // the swap. A Vertical rule is not earned by a horizontal swap.
    return rule.isMatchRuleId(shape.matchRuleTableId) && rule.isMatchType(shape.matchType) &&
           (rule.swapDir == eSwapDir::All || rule.swapDir == direction);
}

BlockData* restingBlockOf(const Block& cell) {
    BlockData* block = cell.getBlockData();
    return block && block->state() == eState::None ? block : nullptr;
}

/// A block that a colour bomb has claimed ignores the shape's hit, and so still fills its cell.
bool isHeldByAction(const Block& cell) {
    const BlockData* block = restingBlockOf(cell);
    return block && block->isActiveAction();
}

} // namespace

void BlockMatching::firstMatching(eMatchingState state, const BlockSwapData& swapData) {
    // Set before the routine starts, so that the pause already counts as matching.
    m_isFirstMatching = true;
    m_fieldMgr.startRoutine(coFirstMatching(state, swapData));
}

// The swap is taken by value because the routine goes on after firstMatching has returned, when
// the caller's object may be gone.
Routine BlockMatching::coFirstMatching(eMatchingState state, BlockSwapData swapData) {
    co_await seconds(GameSettings::instance().fieldStateMachine.matchingTime);
    if (state == eMatchingState::Normal) {
        // The search runs after the pause, on the grid as it is by then.
        matchingByResult(getResult(swapData, m_fieldMgr), swapData);
    } else if (state == eMatchingState::Mix) {
        startMix(swapData);
        // The flag must stay up until the actions are finished. This waits for all actions of the
        // manager, not just the one started here.
        while (m_fieldMgr.blockActionMgr().actionCount() > 0)
            co_await nextFrame();
    }
    m_isFirstMatching = false;
}

void BlockMatching::startMix(const BlockSwapData& swapData) {
    if (const MixMatchRuleRow* rule = mixRuleOf(swapData, m_fieldMgr)) {
        // A rule was found, so both cells exist and hold a block, and these pointers need no
        // check.
        BlockData& dragged = *m_fieldMgr.getBlock(swapData.end())->getBlockData();
        m_fieldMgr.blockActionMgr().createAction(rule->blockActionId, dragged, swapData);
    }
}

void BlockMatching::freeMatching(const Block& block) {
    matchingByFreeResult(getFreeResult(block));
}

void BlockMatching::freeMatchingAll() {
    // Covered blocks outlive the hit, and must not be matched again from the next cell of their shape.
    std::bitset<kMaxGridSide * kMaxGridSide> isResolved;
    for (const Block* cell : m_fieldMgr.blocks()) {
        // The search comes before the check, so layers of a shape found from a resolved cell still
        // go to None, although the result is dropped.
        const BlockMatchingResult found = getFreeResult(*cell);
        if (isResolved[std::size_t(cell->index())])
            continue;
        matchingByFreeResult(found);
        for (const Result& result : found.results())
            for (const int index : result.blockIndexes)
                isResolved.set(std::size_t(index));
    }
}

void BlockMatching::matchingByResult(const BlockMatchingResult& result, const BlockSwapData& swapData) {
    // All hits come before any special block is made. Otherwise a block made for the first shape
    // could be hit as a neighbour of the second.
    for (const Result& each : result.results())
        hit(each);

    for (const Result& shape : result.results()) {
        Block* origin = m_fieldMgr.getBlock(shape.beginIndex);
        // The loop does not stop at the first rule earned; each one that fits loads its block.
        for (const MakingRuleRow& rule : table<MakingRuleTable>()) {
            if (!earns(rule, shape, swapData.swapDir()))
                continue;
            Console::debug(rule.swapDir == eSwapDir::All        ? "making m5"
                           : rule.swapDir == eSwapDir::Vertical ? "making ver"
                                                                : "making ho");
            // The special block belongs where the swap ended. If an action still holds the block
            // there, another cell of the shape takes it, or none if no cell is free.
            if (Block* cell = isHeldByAction(*origin) ? pickCellForSpecial(shape) : origin)
                cell->loadBlockData(rule.createBlockId, {.makingAni = true});
        }
    }
}

void BlockMatching::matchingByFreeResult(const BlockMatchingResult& result) {
    for (const Result& each : result.results())
        hit(each);

    for (const Result& shape : result.results()) {
        if (!shape.isShape())
            continue;
        // No swap gives a direction here, so a coin does. It is tossed once for each shape, so
        // that all rows are compared with the same direction. Unlike after a swap, just the first
        // row earned is used.
        const eSwapDir direction = tossCoin() ? eSwapDir::Vertical : eSwapDir::Horizon;
        const MakingRuleRow* rule =
            table<MakingRuleTable>().findRow([&](const MakingRuleRow& row) { return earns(row, shape, direction); });
        if (Block* cell = rule ? pickCellForSpecial(shape) : nullptr)
            cell->loadBlockData(rule->createBlockId, {.makingAni = true});
    }
}

void BlockMatching::hit(const Result& result) {
    bool hasHit = false;
    for (const int index : result.blockIndexes) {
        if (BlockData* block = restingBlockOf(*m_fieldMgr.getBlock(index))) {
            hasHit = true;
            // The score flag goes off before doneMatching, since the shape is scored as a whole
            // below.
            block->setIsUseScore(false);
            block->doneMatching();
        }
    }
    // A shape whose blocks were all busy scores nothing, and neither does a collectible on its
    // exit, whose matchScore stays 0.
    if (hasHit && result.matchScore > 0) {
        const Vec2 origin = m_fieldMgr.getBlock(result.beginIndex)->position();
        postMsg<MsgSendComboScore>(m_fieldMgr, result.matchScore, 0, origin);
    }
    // A neighbour that touches two cells of the shape is listed twice. Its state is read anew each
    // time, so once it has left None it is passed over.
    for (const int index : result.blockAffectByAroundIndexes)
        if (BlockData* block = restingBlockOf(*m_fieldMgr.getBlock(index)))
            block->doneMatching();
}

Block* BlockMatching::pickCellForSpecial(const Result& shape) const {
    std::vector<Block*> cells;
    for (const int index : shape.blockIndexes) {
        Block* cell = m_fieldMgr.getBlock(index);
        // The emptiness test comes first, so the last layer is asked for only where there is one.
        // An occupied cell qualifies if that layer is neither of the penetrate-match kind nor held
        // by an action.
        if (cell->isEmpty() || (!cell->getLastBlockData()->isUsePenetrateMatch() && !isHeldByAction(*cell)))
            cells.push_back(cell);
    }
    return pickAtRandom(cells);
}

BlockMatchingResult BlockMatching::getResult(const BlockSwapData& swapData, const FieldManager& fieldMgr) {
    BlockMatchingResult found(fieldMgr);
    // Both cells are checked for an exit before either is searched for a shape: a collectible's
    // cell is then marked as used. The shape from the swap's begin also claims its cells ahead of
    // the one from its end.
    for (const auto search : {searchStuffExit, searchShape})
        for (const Coord coord : {swapData.begin(), swapData.end()})
            if (const Block* cell = fieldMgr.getBlock(coord))
                search(*cell, found);
    return found;
}

BlockMatchingResult BlockMatching::getFreeResult(const Block& block) {
    BlockMatchingResult found(block.field());
    searchStuffExit(block, found);
    searchShape(block, found);
    return found;
}

BlockMatchingResult BlockMatching::getMixMatchingResult(const BlockSwapData& swapData, const FieldManager& fieldMgr) {
    BlockMatchingResult found(fieldMgr);
    // The result carries no block indexes, just the begin cell and the rule's id. Without a rule
    // it stays empty and the id is 0.
    if (const MixMatchRuleRow* rule = mixRuleOf(swapData, fieldMgr))
        found.add({.beginIndex = fieldMgr.coordToIndex(swapData.begin())}, rule->id);
    return found;
}

bool BlockMatching::isEnableMatching(Coord coord, const FieldManager& fieldMgr) {
    const Block* origin = fieldMgr.getBlock(coord);
    return origin && findShape(*origin, [](const Block&, const BlockData&) { return true; });
}

bool BlockMatching::isEnableMatching(const BlockSwapData& swapData, const FieldManager& fieldMgr) {
    // The cells are read as they stand, so the blocks must already have changed places for this to
    // judge the swap.
    return isEnableMatching(swapData.begin(), fieldMgr) || isEnableMatching(swapData.end(), fieldMgr);
}

bool BlockMatching::isAllEnableMatching(const FieldManager& fieldMgr) {
    // One cell from which a shape fits is enough.
    return std::ranges::any_of(fieldMgr.blocks(),
                               [&](const Block* cell) { return isEnableMatching(cell->coord(), fieldMgr); });
}

bool BlockMatching::isEnableMixMatching(const BlockSwapData& swapData, const FieldManager& fieldMgr) {
    if (!mixRuleOf(swapData, fieldMgr))
        return false;
    for (const Coord coord : {swapData.begin(), swapData.end()})
        Console::debug("Mix type : {0}", fieldMgr.getBlock(coord)->getBlockData()->mixMatchType());
    return true;
}

} // namespace Glimmerstep
