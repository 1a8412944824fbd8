/*
 * Records a search's finds and marks their cells, so that later searches can keep off them.
 */
#include "game/field/matching/BlockMatchingResult.h"

#include "game/field/grid/FieldManager.h"

namespace Glimmerstep {

void BlockMatchingResult::add(Result result, int mixMatchRuleTableId) {
    // Each call overwrites the id: a shape added after a mix sets it back to kNoRule.
    m_mixMatchRuleTableId = mixMatchRuleTableId;
    for (const int index : result.blockIndexes) {
        m_allBlockIndexes.set(std::size_t(index));
        if (result.isShape())
            for (const Block* neighbour : m_fieldManager->getAffectAroundBlock(*m_fieldManager->getBlock(index)))
                result.blockAffectByAroundIndexes.push_back(neighbour->index());
    }
    m_results.push_back(std::move(result));
}

} // namespace Glimmerstep
