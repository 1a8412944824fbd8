/*
 * Sets a run up in three steps: it fills the shared template registry, installs the services, then
 * asks the world for the first scene by name. The editor's templates are registered in every run,
 * so the same program can open either the game or the editor.
 */
#include "app/Game.h"

#include "editor/FieldEditorScene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "game/club/ClubTemplates.h"
#include "game/field/FieldTemplates.h"
#include "game/lobby/LobbyScene.h"
#include "game/lobby/shop/ShopTemplates.h"
#include "game/play/PlayScene.h"
#include "game/scenes/SceneTemplates.h"
#include "game/scenes/eScene.h"
#include "game/scenes/worldmap/WorldMapScene.h"
#include "game/services/ServiceSetup.h"
#include "game/ui/UITemplates.h"
#include "game/ui/options/UIOptionWindow.h"
#include "game/ui/shop/UIShopButtons.h"
#include "game/ui/stage/UIStageWindow.h"
#include "game/ui/tutorial/TutorialManager.h"

#include <utility>

namespace Glimmerstep {

namespace {

void registerTemplates(Templates& templates) {
    FieldEditor::registerEditorTemplates(templates);
    registerClubTemplates(templates);
    registerLobbyTemplates(templates);
    templates.addScene(eScene::WorldMap, WorldMapScene::build);
    registerFieldTemplates(templates);

    registerMessageTemplates(templates);
    registerOptionTemplates(templates);
    registerStageWindowTemplates(templates);
    registerPlayTemplates(templates);
    registerShopButtonTemplates(templates);
    registerShopTemplates(templates);

    registerSceneTemplates(templates);
    registerTutorialTemplates(templates);
}

} // namespace

// The order matters: the scene's name has to be registered, and the services have to be in place,
// before the scene is asked for. A later change that needs either belongs above the last call.
void startGame(std::string firstScene) {
    registerTemplates(templates());
    installServices();
    world().loadScene(std::move(firstScene));
}

} // namespace Glimmerstep
