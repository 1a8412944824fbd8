/*
 * Lists the heart offers and sells them for an advert or for gold. Each row keeps a pointer to its
 * table entry, which refresh compares with the player's gold and onClick passes to one of two
 * paths. Both paths end in buyHeart; the advert path gets there from a callback, the gold path at
 * once. A row also follows the lobby shop's refresh signal, so its button changes while the list
 * is open.
 */
#include "game/lobby/shop/HeartOffers.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Console.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/scenes/GameSceneManager.h"
#include "game/scenes/eScene.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/shop/UIShopButtons.h"

#include <fmt/format.h>

namespace Glimmerstep {

namespace {

UserUserData& wallet() {
    return User::Instance().userUserData();
}

// Takes the price and posts the hearts. It does not check the gold itself, so buyForGold asks
// IsDecreaseGold first.
void buyHeart(const HeartShopRow& offer) {
    wallet().DecreaseGold(offer.Price);
    postMsg<MsgAcquireItemMessageWindow>(tables().getRewardItemIdByType(eRewardItemType::Heart), offer.ItemCount);
}

void buyForAdvert(const HeartShopRow& offer) {
    GameAdsManager::Instance().showAds(eAdsSystem::ShopHeart, [&offer](bool wasWatched) {
        Console::debug(wasWatched ? "[Show Ads] Get Heart" : "[Show Ads Failed] Get Heart");
        if (wasWatched)
            buyHeart(offer);
    });
}

void buyForGold(const HeartShopRow& offer) {
    if (wallet().IsDecreaseGold(offer.Price)) {
        buyHeart(offer);
        // Logged only after the hearts were bought with gold; the advert path logs no shop event.
        GameAnalytics::logShopEvent(eAnalytics::ParameterBuyHeart, offer.id);
    } else if (GameSceneManager::Instance().isCurrentScene(eScene::Lobby)) {
        // In the lobby a plain message is enough; in other scenes the window for missing gold
        // opens instead.
        postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotEnough, StringHelper::get(eString::Gold)));
    } else {
        GameUIManager::Instance().openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType::Gold);
    }
}

} // namespace

void UIHeartWindowScrollView::addItems() {
    for (const HeartShopRow& offer : table<HeartShopTable>())
        addRow(offer);
}

void UIHeartWindowScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    const HeartShopRow& offer = createData.as<UIShopScrollItemCreateData<HeartShopRow>>().row;
    m_shopRow = &offer;
    m_itemCount->setText(fmt::format("X {0}", offer.ItemCount));
    m_imgSumnail->setSprite(offer.TexName);
    createButton(offer.PriceType == ePriceType::Ads ? eResource::ShopAdsBtn : eResource::ShopHeartBuyBtn,
                 UIShopGoldBuyButtonCreateData(offer.Price));
    // Sets the button's first state, as the signal below only brings later changes. It reads
    // m_shopRow, so it must come after that is set.
    refresh();
    // Gold may come in from a window that is opened over this one.
    gameSignals().lobbyShopWindowRefresh.connect(*this, &UIHeartWindowScrollItem::refresh);
}

void UIHeartWindowScrollItem::refresh() {
    setActivateButton(wallet().IsDecreaseGold(m_shopRow->Price));
}

void UIHeartWindowScrollItem::onClick() {
    // Full hearts are refused before the price type is looked at, so neither an advert nor gold is
    // spent on them.
    if (wallet().Heart() >= UserUserData::MaxHeart())
        postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotPurchase));
    else if (m_shopRow->PriceType == ePriceType::Ads)
        buyForAdvert(*m_shopRow);
    else
        buyForGold(*m_shopRow);
}

} // namespace Glimmerstep
