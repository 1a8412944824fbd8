/*
 * Enters the builders of the curtain and of these scenes under their names.
 * `GameSceneManager::loadScene` refuses a name that has no scene template, so this has to run
 * before the first of them is asked for.
 */
#include "game/scenes/SceneTemplates.h"

#include "game/scenes/UILoading.h"
#include "game/scenes/eScene.h"
#include "game/scenes/loading/LoadDataScene.h"
#include "game/scenes/loading/LoadStageScene.h"
#include "game/scenes/start/IntroScene.h"
#include "game/scenes/start/LoginScene.h"
#include "game/scenes/start/LogoScene.h"

namespace Glimmerstep {

void registerSceneTemplates(Templates& templates) {
    templates.add(UILoading::kTemplate, UILoading::build);
    templates.addScene(eScene::Logo, LogoScene::build);
    templates.addScene(eScene::Login, LoginScene::build);
    templates.addScene(eScene::Intro, IntroScene::build);
    templates.addScene(eScene::LoadStage, LoadStageScene::build);
    templates.addScene(eScene::LoadData, LoadDataScene::build);
}

} // namespace Glimmerstep
