#pragma once

#include "game/data/tables/GameTableManager.h"
#include "game/field/grid/FieldManager.h"

#include <algorithm>
#include <ranges>

namespace Glimmerstep {

/// The shapes in the order in which they are tried: the table's last row, its largest shape, first.
inline auto matchRulesLargestFirst() {
    return table<MatchRuleTable>().getEnumerator() | std::views::reverse;
}

/// Whether the rule's shape, laid out from `origin`, is on the grid and each of its cells passes `test`.
template <class Test>
bool fitsShape(const MatchRuleRow& rule, const Block& origin, Test test) {
    const FieldManager& field = origin.field();
    return std::ranges::all_of(rule.blockOffsets, [&](const MatchRuleRow::BlockOffset& offset) {
        const Block* cell = field.getBlock(origin.coord() + Coord{offset.row, offset.col});
        return cell && test(*cell);
    });
}

/// The indexes of the cells of a shape that fits, in the rule's order.
std::vector<int> shapeIndexes(const MatchRuleRow& rule, const Block& origin);

/// The first rule for mixing the two layers, in either order; null when they do not mix.
const MixMatchRuleRow* findMixRule(const BlockData* first, const BlockData* second);

} // namespace Glimmerstep
