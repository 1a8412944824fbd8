/*
 * Finds swaps that would make a shape or a mix, and animates the blocks of one picked at random.
 * The static searches try each cell of a grid, once as the gap that a neighbour's block would
 * complete and once as half of a mix. Starting stores the chosen layers first and then runs a
 * delayed routine over them; stopping returns those layers to idle, empties the list and ends the
 * routine. Starting also stops the previous hint, so two never overlap.
 */
#include "game/field/matching/BlockAssistant.h"

#include "game/field/GameFieldManager.h"
#include "game/field/RandomPick.h"
#include "game/field/matching/MatchRules.h"
#include "game/foundation/Names.h"
#include "game/foundation/settings/GameSettings.h"

#include <optional>

namespace Glimmerstep {

namespace {

using Hint = BlockAssistant::Hint;

/// The neighbour on that side, when its block could be swapped into `target`.
const Block* swapPartner(const Block& target, Coord step) {
    const Block* cell = target.neighbour(step);
    return cell && target.hasMovableBlock() && cell->hasMovableBlock() && !cell->getBlockData()->isCover() ? cell
                                                                                                           : nullptr;
}

/// The colour that all the shape's cells but `gap` share.
std::optional<int> colourAround(const MatchRuleRow& rule, const Block& gap) {
    // The first cell tested with a match layer sets the colour, and the later ones must equal it.
    // The gap's own colour is ignored because its block will be swapped away. A shape that is
    // nothing but the gap leaves this unset, and callers treat that as no match.
    std::optional<int> colour;
    const bool fits = fitsShape(rule, gap, [&](const Block& cell) {
        if (&cell == &gap)
            return true;
        const BlockData* layer = cell.getMatchLayer();
        if (layer && !colour)
            colour = layer->matchType();
        return layer && layer->matchType() == colour;
    });
    return fits ? colour : std::nullopt;
}

std::optional<Hint> findShapeHint(const Block& gap) {
    if (!gap.hasMovableBlock())
        return std::nullopt;
    for (const MatchRuleRow& rule : matchRulesLargestFirst()) {
        const std::optional<int> colour = colourAround(rule, gap);
        if (!colour)
            continue;
        // Taking the gap out and adding the mover gives the blocks as they stand before the swap.
        // For a shape over cells 10, 11 and 12 with gap 10 and a mover at 9, the hint lists 11, 12
        // and 9.
        std::vector<int> cells = shapeIndexes(rule, gap);
        std::erase(cells, gap.index());
        for (const Coord step : Step::All) {
            const Block* mover = swapPartner(gap, step);
            // A mover from inside the shape would fill the gap but leave its own cell without the
            // colour, so it does not count.
            if (mover && mover->matchType() == colour && std::ranges::count(cells, mover->index()) == 0) {
                cells.push_back(mover->index());
                return Hint{{mover->coord(), gap.coord()}, std::move(cells)};
            }
        }
    }
    return std::nullopt;
}

std::optional<Hint> findMixHint(const Block& cell) {
    for (const Coord step : Step::All)
        if (const Block* other = swapPartner(cell, step);
            other && findMixRule(cell.getBlockData(), other->getBlockData()))
            return Hint{{cell.coord(), other->coord()}, {cell.index(), other->index()}};
    return std::nullopt;
}

} // namespace

std::vector<Hint> BlockAssistant::findHints(const FieldManager& field) {
    std::vector<Hint> hints;
    for (const Block* cell : field.blocks())
        for (const auto find : {findShapeHint, findMixHint})
            if (std::optional<Hint> hint = find(*cell))
                hints.push_back(std::move(*hint));
    return hints;
}

bool BlockAssistant::hasHint(const FieldManager& field) {
    // Stops at the first cell with a hint, where findHints goes through the whole grid.
    return std::ranges::any_of(field.blocks(),
                               [](const Block* cell) { return findShapeHint(*cell) || findMixHint(*cell); });
}

std::vector<Hint> BlockAssistant::getAssistantResult(bool filtering) const {
    std::vector<Hint> hints = findHints(m_fieldMgr);
    const auto isCovered = [this](int index) { return m_fieldMgr.getBlock(index)->getBlockData()->isCover(); };
    if (filtering)
        std::erase_if(hints, [&](const Hint& hint) { return std::ranges::any_of(hint.blockIndexes, isCovered); });
    return hints;
}

bool BlockAssistant::startAssistant() {
    stopAssistant();
    const std::vector<Hint> hints = getAssistantResult();
    if (hints.empty())
        return false;
    const auto isShown = [](const BlockData* layer) { return layer->isMatchable() || layer->isMixMatchable(); };
    for (const int index : pickAtRandom(hints).blockIndexes) {
        // A cell can hold several layers; the lowest in the list that can match or mix is the one
        // animated.
        const std::span<BlockData* const> layers = m_fieldMgr.getBlock(index)->blockDatas();
        if (const auto shown = std::ranges::find_if(layers, isShown); shown != layers.end())
            m_assistantBlocks.emplace_back(*shown);
    }
    m_coAssistant = m_fieldMgr.startRoutine(coAssistant());
    return true;
}

Routine BlockAssistant::coAssistant() {
    co_await seconds(GameSettings::instance().assistantDelayTime);
    // A layer may have gone during the delay, and the field may no longer accept swaps, so both
    // are checked at the moment of playing.
    for (BlockData* layer : m_assistantBlocks)
        if (layer && m_fieldMgr.isEnableSwapState())
            layer->playAnimation(eBlockAnimationName::Assistant);
}

void BlockAssistant::stopAssistant() {
    // Runs even if the delay has not passed yet; the layers are then set to idle without having
    // been animated.
    for (BlockData* layer : m_assistantBlocks)
        if (layer)
            layer->playAnimation(eBlockAnimationName::Idle);
    m_assistantBlocks.clear();
    m_coAssistant.stop();
}

} // namespace Glimmerstep
