/*
 * Opens the run by keeping the device awake, showing the title art and requesting the login scene;
 * if the texts fail to load, it makes no such request.
 */
#include "game/scenes/start/LogoScene.h"

#include "engine/core/Runtime.h"
#include "game/scenes/GameSceneManager.h"
#include "game/scenes/StartUp.h"
#include "game/scenes/start/TitleArt.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace Glimmerstep {

void LogoScene::build(Object& root) {
    addCamera(root);
    addTitleArt(root.add<LogoScene>().addUI().object());
}

void LogoScene::initialize(bool /*showLoading*/) {
    platform().device().setKeepAwake(true);
    Scene::initialize(false);
    if (StartUp::loadTexts())
        GameSceneManager::Instance().loadScene(eScene::Login, {}, false);
}

} // namespace Glimmerstep
