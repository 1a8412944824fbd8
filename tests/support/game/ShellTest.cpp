/*
 * Boots the game's shell with bare scenes and windows where the large ones would be. `launch`
 * registers the templates, installs the services and only then loads the first scene, which needs
 * both. `StandInScene` still runs the callback that a scene change hands over, so code that relies
 * on it goes on working.
 */
#include "tests/support/game/ShellTest.h"

#include "engine/scene/World.h"
#include "framework/core/Callback.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/scenes/SceneTemplates.h"
#include "game/services/ServiceSetup.h"
#include "game/ui/UITemplates.h"
#include "game/ui/kit/WindowFrame.h"

namespace Glimmerstep {

namespace {

class StandInWindow : public GameUIWindow {
public:
    static void build(Object& root) {
        auto& self = root.add<StandInWindow>();
        self.useFrame(Kit::addWindowFrame(root, "", {400, 400}, {self, &StandInWindow::onClickClose}));
    }
};

} // namespace

void StandInScene::build(Object& root) {
    root.add<StandInScene>().addUI();
    addCamera(root);
}

void StandInScene::initialize(bool showLoading) {
    Scene::initialize(showLoading);
    const GameSceneManager& scenes = GameSceneManager::Instance();
    // One class stands in for several scenes, so it looks for both kinds of load data and skips a
    // kind that is not there.
    if (const auto* data = scenes.findLoadData<LobbySceneData>())
        callIfSet(data->callback);
    if (const auto* data = scenes.findLoadData<WorldMapSceneData>())
        callIfSet(data->callback);
}

// The base gets `NotBooted` because a virtual call made during its constructor could not reach
// this class's `launch`. The boot therefore happens in the body below.
ShellTest::ShellTest(Player player) : GameTest(Player::NotBooted) {
    if (player != Player::NotBooted)
        boot();
    // A new player stays where the boot ends.
    if (player == Player::Returning) {
        skipLessons();
        goToLobby();
    }
}

void ShellTest::launch() {
    registerSceneTemplates(templates());
    registerMessageTemplates(templates());
    for (const char* scene : {eScene::Lobby, eScene::WorldMap, eScene::Play})
        templates().addScene(scene, StandInScene::build);
    for (const char* window : {eWindow::Gold, eWindow::Heart, eWindow::LobbyShop, eWindow::Option, eWindow::Stage})
        templates().add(GameUIManager::makeResPath(window), StandInWindow::build);
    GameSettings::instance().pool.datas.clear();
    installServices();
    world().loadScene(eScene::Logo);
}

} // namespace Glimmerstep
