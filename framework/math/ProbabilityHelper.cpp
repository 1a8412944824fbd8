#include "framework/math/ProbabilityHelper.h"

#include "framework/core/SystemHelper.h"

namespace Zumbrel::ProbabilityHelper {

float Selector::getTotalProbability() const {
    float total = 0.0f;
    for (const Data& data : m_datas)
        total += data.probability;
    return total;
}

int Selector::selectId() {
    const float drawn = randomSource().range(0.0f, getTotalProbability());
    SystemHelper::shuffle(m_datas);

    // Summed in a new order, the weights may fall just short of the draw. The last entry then takes it.
    int selected = 0;
    float sum = 0.0f;
    for (const Data& data : m_datas) {
        if (data.probability <= 0.0f)
            continue;
        selected = data.id;
        sum += data.probability;
        if (drawn <= sum)
            break;
    }
    return selected;
}

} // namespace Zumbrel::ProbabilityHelper
