#pragma once

#include "engine/scene/Templates.h"
#include "game/scenes/Scene.h"

namespace Glimmerstep {

/// The home screen: one club with its dancers, and the way to everything else.
class LobbyScene final : public Scene {
public:
    static void build(Object& root);

    void initialize(bool showLoading) override;
    void update() override;
    void Dispose() override;

private:
    bool isBackKeyBarred() const override;
    void onBackWithoutWindow() override;
    void restBehindWindows();
    Routine coDelayRepositioningDancerUI();
};

/// The scene, its side panel and its two windows about clubs.
void registerLobbyTemplates(Templates& templates);

} // namespace Glimmerstep
