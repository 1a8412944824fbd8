#pragma once

#include "game/scenes/Scene.h"

namespace Glimmerstep {

/// The road of stages, between the lobby and a play.
class WorldMapScene final : public Scene {
public:
    static void build(Object& root);

    void initialize(bool showLoading) override;
    void update() override { handleBackKey(); }

private:
    void onBackWithoutWindow() override;
};

} // namespace Glimmerstep
