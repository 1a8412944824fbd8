#pragma once

#include "game/scenes/Scene.h"

namespace Glimmerstep {

/// Passes a stage request on to the play scene. It lasts one frame, all of it behind the closed curtain.
class LoadStageScene : public Scene {
public:
    static void build(Object& root);

    void initialize(bool showLoading) override;
};

} // namespace Glimmerstep
