/*
 * Lists the cells of a shape and looks up the rule by which two blocks mix.
 */
#include "game/field/matching/MatchRules.h"

namespace Glimmerstep {

std::vector<int> shapeIndexes(const MatchRuleRow& rule, const Block& origin) {
    std::vector<int> indexes;
    indexes.reserve(rule.blockOffsets.size());
    for (const MatchRuleRow::BlockOffset& offset : rule.blockOffsets)
        indexes.push_back(origin.neighbour({offset.row, offset.col})->index());
    return indexes;
}

const MixMatchRuleRow* findMixRule(const BlockData* first, const BlockData* second) {
    if (!first || !second || !first->isMixMatchable() || !second->isMixMatchable())
        return nullptr;
    const int a = first->mixMatchType();
    const int b = second->mixMatchType();
    return table<MixMatchRuleTable>().findRow([&](const MixMatchRuleRow& rule) {
        // A row for types 1 and 2 also serves a swap of 2 with 1.
        return (rule.mixType1 == a && rule.mixType2 == b) || (rule.mixType1 == b && rule.mixType2 == a);
    });
}

} // namespace Glimmerstep
