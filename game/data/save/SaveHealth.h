#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Glimmerstep.h"

#include <string>
#include <utility>
#include <vector>

namespace Glimmerstep {

/// What the player must hear of their saves, which the game could otherwise only log: earlier progress that could not
/// be read and was kept aside, and saving that has stopped working. One per run.
class SaveHealth {
public:
    static SaveHealth& instance();

    /// Where a copy of progress that could not be read is kept.
    void keptCopy(std::string where);
    bool hasKeptCopies() const { return !m_keptCopies.empty(); }
    /// The copies kept since the last call.
    std::vector<std::string> takeKeptCopies() { return std::exchange(m_keptCopies, {}); }
    /// At each copy that is kept.
    Signal<> copyKept;

    /// Is told of every flush of the player's records.
    void flushed(bool isFlushed);
    bool isFailing() const { return m_isFailing; }
    /// At the first flush that fails after one that succeeded, or the run's first.
    Signal<> savingFailed;

private:
    std::vector<std::string> m_keptCopies;
    bool m_isFailing = false;
};

} // namespace Glimmerstep
