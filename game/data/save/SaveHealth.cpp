/*
 * Records save trouble and signals it, with state updated before each signal so that listeners see
 * it.
 */
#include "game/data/save/SaveHealth.h"

#include "engine/core/Runtime.h"

namespace Glimmerstep {

SaveHealth& SaveHealth::instance() {
    return Runtime::singleton<SaveHealth>();
}

void SaveHealth::keptCopy(std::string where) {
    m_keptCopies.push_back(std::move(where));
    copyKept.emit();
}

void SaveHealth::flushed(bool isFlushed) {
    // Must be worked out before `m_isFailing` is overwritten; repeated failures stay silent.
    const bool hasBegunFailing = !isFlushed && !m_isFailing;
    m_isFailing = !isFlushed;
    if (hasBegunFailing)
        savingFailed.emit();
}

} // namespace Glimmerstep
