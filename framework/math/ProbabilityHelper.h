#pragma once

#include "framework/core/Zumbrel.h"

#include <vector>

namespace Zumbrel::ProbabilityHelper {

/// Draws an id at random, in proportion to the weights. They need not add up to anything in particular.
class Selector {
public:
    struct Data {
        int id;
        float probability;
    };

    void add(int id, float probability) { m_datas.push_back({id, probability}); }
    void clear() { m_datas.clear(); }
    float getTotalProbability() const;

    /// Never an entry of weight 0. The result is 0 only when no entry has any weight.
    int selectId();

private:
    std::vector<Data> m_datas;
};

} // namespace Zumbrel::ProbabilityHelper
