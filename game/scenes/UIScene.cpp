#include "game/scenes/UIScene.h"

#include "game/foundation/ResourceManager.h"
#include "game/scenes/UILoading.h"
#include "game/ui/GameUIManager.h"

#include <utility>

namespace Glimmerstep {

void UIScene::Dispose() {
    GameUIManager::Instance().Dispose();
}

void UIScene::showLoading(Action callback) {
    loadLoadingUi().show(std::move(callback));
}

void UIScene::closeLoading() {
    loadLoadingUi().close();
}

UILoading& UIScene::loadLoadingUi() {
    return *Ref<UILoading>(ResourceManager::Instance().instantiate<UILoading>(UILoading::kTemplate, &object()));
}

} // namespace Glimmerstep
