/*
 * Turns a stage request into a play scene within initialize, asking for the ad banner on the way.
 */
#include "game/scenes/loading/LoadStageScene.h"

#include "game/scenes/GameSceneManager.h"
#include "game/services/ads/GameAdsManager.h"

namespace Glimmerstep {

void LoadStageScene::build(Object& root) {
    root.add<LoadStageScene>().addUI();
    addCamera(root);
}

void LoadStageScene::initialize(bool showLoading) {
    Scene::initialize(showLoading);
    GameSceneManager& scenes = GameSceneManager::Instance();
    // Held by value, so the request does not hang on the manager's own load data while loadScene
    // runs.
    const PlayLoadSceneData request = scenes.loadData<LoadStageLoadSceneData>();
    GameAdsManager::Instance().showBanner();
    scenes.loadScene(eScene::Play, request, false);
}

} // namespace Glimmerstep
