#pragma once

#include "game/ui/GameUIWindow.h"

namespace Glimmerstep {

/// Asks before the player leaves a stage that has begun, which costs a heart.
class UIPlayOutWindow final : public GameUIWindow {
public:
    static void build(Object& root);

    void onGiveUp();
};

} // namespace Glimmerstep
