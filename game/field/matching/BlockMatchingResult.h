#pragma once

#include "game/field/grid/Coord.h"

#include <bitset>
#include <vector>

namespace Glimmerstep {

class FieldManager;

/// What one search found. No cell belongs to two of its shapes.
class BlockMatchingResult {
public:
    static constexpr int kNoRule = -1;

    /// A shape; or, with no rule, a collectible on its exit or a mix.
    struct Result {
        int matchRuleTableId = kNoRule;
        int matchType = -1;
        std::vector<int> blockIndexes{};
        /// The neighbours that break with the shape, each once for every cell of the shape that it touches.
        std::vector<int> blockAffectByAroundIndexes{};
        int matchScore = 0;
        /// The cell that the search started from.
        int beginIndex = 0;

        bool isShape() const { return matchRuleTableId > 0; }
    };

    explicit BlockMatchingResult(const FieldManager& fieldManager) : m_fieldManager(&fieldManager) {}

    /// Fills in the neighbours of a shape.
    void add(Result result, int mixMatchRuleTableId = kNoRule);

    const std::vector<Result>& results() const { return m_results; }
    bool isEmpty() const { return m_results.empty(); }
    bool containAllBlockIndexes(int index) const { return m_allBlockIndexes[std::size_t(index)]; }
    /// Above 0 for a mix.
    int mixMatchRuleTableId() const { return m_mixMatchRuleTableId; }

private:
    const FieldManager* m_fieldManager;
    std::vector<Result> m_results;
    std::bitset<kMaxGridSide * kMaxGridSide> m_allBlockIndexes;
    int m_mixMatchRuleTableId = 0;
};

} // namespace Glimmerstep
