#pragma once

#include "game/scenes/Scene.h"

namespace Glimmerstep {

/// The first frame of every run: something to look at while the texts are loaded.
class LogoScene : public Scene {
public:
    static void build(Object& root);

    void initialize(bool showLoading) override;
};

} // namespace Glimmerstep
