#include "app/Game.h"

#include "editor/FieldEditorScene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "game/field/FieldTemplates.h"
#include "game/scenes/SceneTemplates.h"
#include "game/services/ServiceSetup.h"
#include "game/ui/UITemplates.h"

#include <utility>

namespace Glimmerstep {

namespace {

void registerTemplates(Templates& templates) {
    FieldEditor::registerEditorTemplates(templates);
    registerFieldTemplates(templates);

    registerMessageTemplates(templates);

    registerSceneTemplates(templates);
}

} // namespace

void startGame(std::string firstScene) {
    registerTemplates(templates());
    installServices();
    world().loadScene(std::move(firstScene));
}

} // namespace Glimmerstep
