/*
 * Lists the gold offers and turns a click on one into an advert or a store purchase. The view adds
 * a row for each entry of the table, and the row keeps a pointer to its entry and hands that on
 * when clicked. Both ways of paying end in buyGold, which runs from a callback, so the click
 * itself gives no gold.
 */
#include "game/lobby/shop/GoldOffers.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/Names.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/services/GameAnalytics.h"
#include "game/services/InAppManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/shop/UIShopButtons.h"

namespace Glimmerstep {

namespace {

// These hold on to the table's row only, so what was paid for arrives even when the shop has closed.

void buyGold(const GoldShopRow& offer) {
    // Only a message goes out, with the reward item's id and the count; the player's gold is not
    // changed here.
    postMsg<MsgAcquireItemMessageWindow>(tables().getRewardItemIdByType(eRewardItemType::Gold), offer.ItemCount);
}

void buyForAdvert(const GoldShopRow& offer) {
    GameAdsManager::Instance().showAds(eAdsSystem::ShopGold, [&offer](bool wasWatched) {
        Console::debug(wasWatched ? "[Show Ads] Buy Gold" : "[Show Ads Failed] Buy Gold");
        if (wasWatched)
            buyGold(offer);
    });
}

void buyInStore(const GoldShopRow& offer) {
    // An InAppId with no product row ends here, before the store is asked for anything.
    const InAppRow* product = tableRow<InAppRow>(offer.InAppId);
    if (!product)
        return;
    InAppManager::Instance().buy(product->productId, [&offer] {
        GameAnalytics::logShopEvent(eAnalytics::ParameterBuyGold, offer.id);
        Console::trace("Buy Gold");
        buyGold(offer);
    });
}

} // namespace

void UIGoldWindowScrollView::addItems() {
    for (const GoldShopRow& offer : table<GoldShopTable>())
        addRow(offer);
}

void UIGoldWindowScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    const GoldShopRow& offer = createData.as<UIShopScrollItemCreateData<GoldShopRow>>().row;
    // onClick uses this pointer unchecked, so it has to be set before the row can be clicked.
    m_goldShopRow = &offer;
    m_itemCount->setText(BigIntHelper::BigIntToString(BigInt(offer.ItemCount)));
    m_imgSumnail->setSprite(offer.TexName);
    // An InAppId of 0 is not looked up: the button's data then holds null for the product.
    createButton(offer.PriceType == ePriceType::Ads ? eResource::ShopAdsBtn : eResource::ShopInAppBuyBtn,
                 UIShopInAppBuyButtonCreateData(offer.InAppId > 0 ? tableRow<InAppRow>(offer.InAppId) : nullptr));
}

void UIGoldWindowScrollItem::onClick() {
    // A price type other than these two makes the click do nothing.
    if (m_goldShopRow->PriceType == ePriceType::Ads)
        buyForAdvert(*m_goldShopRow);
    else if (m_goldShopRow->PriceType == ePriceType::InApp)
        buyInStore(*m_goldShopRow);
}

} // namespace Glimmerstep
