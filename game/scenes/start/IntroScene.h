#pragma once

#include "game/scenes/Scene.h"

namespace Glimmerstep {

/// Shows the intro, on the first run only.
class IntroScene : public Scene {
public:
    static void build(Object& root);
};

} // namespace Glimmerstep
