#pragma once

#include "engine/motion/Animator.h"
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
    /// Uncovers the screen and then destroys itself.
    void close();

private:
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kCloseState = "Close";

    void onEventShowEnd();
    void onEventCloseEnd();

    Ref<Animator> m_animator;
    Action m_callback;
};

} // namespace Glimmerstep
