#pragma once

#include "engine/scene/Object.h"
#include "framework/ui/UIPanel.h"
#include "game/foundation/Glimmerstep.h"

#include <vector>

namespace Glimmerstep {

/// The story of the club, in illustrated cuts that fade into each other. The last one stays, and invites a press.
class UIIntroMovie : public UIPanel {
public:
    static void build(Object& root);

    void onStart() override;
    /// Leaves for the lobby, and never shows the intro again.
    void onSkip();

private:
    Routine coPlay();
    Routine coDelay();

    /// Inactive until their turn. Each plays its own pan, fade-in and sound.
    std::vector<Ref<Object>> m_cuts;
    /// The look of the skip control, which works before it is seen.
    Ref<Object> m_textSkip;
    Ref<Object> m_invitation;
};

} // namespace Glimmerstep
