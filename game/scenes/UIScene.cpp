/*
 * Puts the loading curtain up for a scene's interface and passes disposal on to the window
 * manager. Showing and closing each instantiate a curtain of their own under this object, so
 * neither relies on the other having run.
 */
#include "game/scenes/UIScene.h"

#include "framework/core/Callback.h"
#include "game/foundation/ResourceManager.h"
#include "game/scenes/UILoading.h"
#include "game/ui/GameUIManager.h"

#include <utility>

namespace Glimmerstep {

void UIScene::Dispose() {
    GameUIManager::Instance().Dispose();
}

void UIScene::showLoading(Action callback) {
    if (UILoading* loading = loadLoadingUi())
        loading->show(std::move(callback));
    else
        callIfSet(callback); // Without the curtain, which the resource cache has logged.
}

void UIScene::closeLoading() {
    if (UILoading* loading = loadLoadingUi())
        loading->close();
}

UILoading* UIScene::loadLoadingUi() {
    return ResourceManager::Instance().instantiate<UILoading>(UILoading::kTemplate, &object());
}

} // namespace Glimmerstep
