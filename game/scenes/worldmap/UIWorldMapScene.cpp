/*
 * Sets up the bars and pages of the world map, and handles the bottom bar's ways to the lobby and
 * the item shop. The shop's mark is worked out afresh from the wallet and the shop table at each
 * refresh.
 */
#include "game/scenes/worldmap/UIWorldMapScene.h"

#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/lobby/bars/UILobbySide.h"
#include "game/lobby/bars/UILobbyTop.h"
#include "game/scenes/GameSceneManager.h"
#include "game/scenes/worldmap/UIWorldMapScrollView.h"
#include "game/ui/GameUIManager.h"

#include <algorithm>

namespace Glimmerstep {

void UIWorldMapBottom::initialize() {
    // The signal brings only later changes, hence the direct call after it for the first state.
    gameSignals().worldMapBottomRefresh.connect(*this, &UIWorldMapBottom::refresh);
    refresh();
}

void UIWorldMapBottom::refresh() {
    const UserUserData& wallet = User::Instance().userUserData();
    // One affordable offer is enough: with 100 gold and prices of 300 and 80, the second turns the
    // mark on. An empty table turns it off.
    m_markPointer->setActive(std::ranges::any_of(
        table<ItemShopTable>(), [&](const ItemShopRow& offer) { return wallet.IsDecreaseGold(offer.Price); }));
}

void UIWorldMapBottom::onGoClub() {
    SoundHelper::click();
    GameSceneManager::Instance().loadScene(eScene::Lobby, LobbySceneData{}, true);
}

void UIWorldMapBottom::onOpenItemShop() {
    SoundHelper::click();
    GameUIManager::Instance().openItemShopWindow();
}

void UIWorldMapScene::initialize(const UISceneCreateData&) {
    m_uiLobbyTop->initialize();
    m_uiWorldMapBottom->initialize();
    m_uiLobbySide->initialize(/*isOpen=*/false);
    m_worldMapScrollView->initialize({});
    m_uiWorldMapBottom->noAds();
}

} // namespace Glimmerstep
