/*
 * Sets up the world map scene with its camera and UI, then starts the UI and the music, and leads
 * the back key to the lobby.
 */
#include "game/scenes/worldmap/WorldMapScene.h"

#include "framework/core/Callback.h"
#include "game/foundation/eResource.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/scenes/GameSceneManager.h"
#include "game/scenes/worldmap/UIWorldMapScene.h"

namespace Glimmerstep {

void WorldMapScene::build(Object& root) {
    auto& self = root.add<WorldMapScene>();
    addCamera(root);
    self.addUI(UIWorldMapScene::build);
}

void WorldMapScene::initialize(bool showLoading) {
    constexpr float kFadeSeconds = 0.3f;
    Scene::initialize(showLoading);
    getUI()->initialize({});
    // The callback that came with the scene's load data runs after the UI's initialize, so it
    // finds the UI set up.
    callIfSet(GameSceneManager::Instance().loadData<WorldMapSceneData>().callback);
    SoundManager::Instance().play(eResource::BgmWorldMap, SoundType::Bgm, kFadeSeconds, kFadeSeconds, /*loop=*/true);
}

void WorldMapScene::onBackWithoutWindow() {
    GameSceneManager::Instance().loadScene(eScene::Lobby, LobbySceneData{}, true);
}

} // namespace Glimmerstep
