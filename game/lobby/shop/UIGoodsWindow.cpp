/*
 * Fills the window's one list when it opens, and shows the wallet only if the Play scene is the
 * current one.
 */
#include "game/lobby/shop/UIGoodsWindow.h"

#include "game/scenes/GameSceneManager.h"
#include "game/scenes/eScene.h"

namespace Glimmerstep {

void UIGoodsWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    m_scrollView->initialize({});
    m_uiWindowGoods->setActive(GameSceneManager::Instance().isCurrentScene(eScene::Play));
}

} // namespace Glimmerstep
