/*
 * Pairs the resource path of each shop window with the function that builds it. The functions are
 * passed on, not called, so registering builds no window.
 */
#include "game/lobby/shop/ShopTemplates.h"

#include "game/lobby/moregames/UIMoreGamesWindow.h"
#include "game/lobby/roulette/UIRouletteWindow.h"
#include "game/lobby/shop/UIGoodsWindow.h"
#include "game/lobby/shop/UILobbyShopWindow.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/itemshop/UIItemShopWindow.h"

namespace Glimmerstep {

void registerShopTemplates(Templates& templates) {
    templates.add(GameUIManager::makeResPath(eWindow::LobbyShop), UILobbyShopWindow::build);
    // The gold and heart windows are one class; the builder chosen by the path decides which goods
    // it lists.
    templates.add(GameUIManager::makeResPath(eWindow::Gold), UIGoodsWindow::buildGold);
    templates.add(GameUIManager::makeResPath(eWindow::Heart), UIGoodsWindow::buildHeart);
    templates.add(GameUIManager::makeResPath(eWindow::Item), UIItemShopWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::Roulette), UIRouletteWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::MoreGames), UIMoreGamesWindow::build);
}

} // namespace Glimmerstep
