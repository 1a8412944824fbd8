#pragma once

#include "engine/scene/Routine.h"
#include "framework/core/SceneSingleton.h"
#include "game/foundation/Glimmerstep.h"

#include <deque>
#include <string>

namespace Glimmerstep {

/// Tells the player in a message window what became of their progress, which release builds would not even log:
/// once for the earlier progress that could not be read at start, with where a copy is kept, and once at the start of
/// each run of failed saves. A message waits until no other message window is open, so that none is lost.
class SaveNotices final : public SceneSingleton<SaveNotices> {
public:
    /// Listens for kept copies and failed saves, and tells of the copies kept so far.
    void initialize();

private:
    enum class eNotice { KeptCopies, NotSaving };

    void tell(eNotice notice);
    Routine coTell();
    /// Empty when there is nothing, or no longer anything, to tell.
    static std::string textOf(eNotice notice);

    std::deque<eNotice> m_notices;
    bool m_isListening = false;
    bool m_isTelling = false;
};

} // namespace Glimmerstep
