#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Routine.h"
#include "framework/ui/UIPanel.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The curtain behind which scenes change. Each one moves once, and on unscaled time.
class UILoading : public UIPanel {
public:
    static constexpr const char* kTemplate = "UI/Loading/UILoading";
    static void build(Object& root);

    /// Covers the screen and then calls back. Meanwhile it takes all presses.
    void show(Action callback);
    /// Rests, then uncovers the screen and destroys itself.
    void close();

private:
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kCloseState = "Close";
    /// Closed and still.
    static constexpr const char* kRestState = "Rest";
    /// A closed curtain rests for this long while the new scene finds its feet, and longer if its images are not read.
    static constexpr float kRestSeconds = 0.12f;

    Routine coOpen();

    void onEventShowEnd();
    void onEventCloseEnd();

    Ref<Animator> m_animator;
    Action m_callback;
};

} // namespace Glimmerstep
