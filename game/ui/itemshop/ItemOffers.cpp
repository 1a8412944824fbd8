/*
 * Fills the item shop's list and handles its purchases. addItems() hands table rows to the scroll
 * view, and an item's initialize() reads its row back from the create data, sets the texts and
 * picture and creates the button. A click on a gold offer passes the checks in onClick() before
 * buy() changes the player's data, while a package goes through InAppManager and announces its
 * contents in the callback. Items keep pointers to their rows, not copies, so the rows must
 * outlive them.
 */
#include "game/ui/itemshop/ItemOffers.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Console.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/services/GameAnalytics.h"
#include "game/services/InAppManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/shop/UIShopButtons.h"

#include <fmt/format.h>

namespace Glimmerstep {

namespace {

// The names are indexed by the value of eItem, so their order must follow the enum: value 1 gives
// "Hammer", value 5 "DestroyCross". With six names, at() throws std::out_of_range for a value of 6
// or more, so a new item needs a name here too.
std::string analyticsNameOf(eItem item) {
    constexpr std::array kNames = {"None", "Hammer", "ChangeColor", "Shuffle", "ChangeBlock", "DestroyCross"};
    return kNames.at(static_cast<std::size_t>(item));
}

/// "Hearts x5 / Hammer x1"
std::string getDescription(const RewardItemRow& reward) {
    // An id of 0 or less counts as no package and is not looked up; the description is then empty,
    // as it is for an id without a row.
    const PackageItemRow* package = reward.packageItemId > 0 ? tableRow<PackageItemRow>(reward.packageItemId) : nullptr;
    if (!package)
        return "";
    std::vector<std::string> parts;
    for (const auto& [rewardItemId, count] : package->contents) {
        const RewardItemRow* content = rewardItemId > 0 ? tableRow<RewardItemRow>(rewardItemId) : nullptr;
        // A content that cannot be found is left out. Since the parts are joined only at the end,
        // no stray separator remains.
        if (!content)
            continue;
        // Gold goes through the BigInt formatter, as its amounts are shown that way; other counts
        // are written as plain numbers.
        const bool isGold = content->rewardItemType == eRewardItemType::Gold;
        parts.push_back(fmt::format("{0} x{1}", StringHelper::get(content->nameId),
                                    isGold ? BigIntHelper::BigIntToString(BigInt(count)) : std::to_string(count)));
    }
    return fmt::to_string(fmt::join(parts, " / "));
}

} // namespace

void UIItemShopWindowScrollView::addItems() {
    // The packages come first because rows are added in the order of the list. A product without a
    // row is skipped, and the rest of the list is still built.
    for (const int id : {InAppRow::kItemPackage, InAppRow::kPackageSet}) {
        if (const InAppRow* product = tableRow<InAppRow>(id))
            addRow(*product, kPackageTemplate);
    }
    for (const ItemShopRow& offer : table<ItemShopTable>())
        addRow(offer);
}

void UIItemShopWindowScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    const ItemShopRow& offer = createData.as<UIShopScrollItemCreateData<ItemShopRow>>().row;
    m_shopRow = &offer;
    m_itemName->setText(StringHelper::get(eString::NameAndCount, StringHelper::get(offer.nameId), offer.ItemCount));
    m_itemDesc->setText(StringHelper::get(offer.descId));
    m_imgSumnail->setSprite(offer.TexName);
    createButton(offer.PriceType == ePriceType::Ads ? eResource::ShopAdsBtn : eResource::ShopItemBuyBtn,
                 UIShopGoldBuyButtonCreateData(offer.Price));
    // Comes after createButton() because refresh() also sets the state of the button.
    refresh();
}

void UIItemShopWindowScrollItem::refresh() {
    m_userItemCount->setText(std::to_string(ownedCount()));
    // Only the gold decides the button's state here. The limit on owned items is left to
    // onClick(), which tests both.
    setActivateButton(User::Instance().userUserData().IsDecreaseGold(m_shopRow->Price));
}

void UIItemShopWindowScrollItem::onClick() {
    if (m_shopRow->PriceType == ePriceType::Ads)
        return;
    // The limit is tested before the gold, so a player who already has the maximum is told so,
    // even when the gold would not suffice either.
    if (ownedCount() >= UserItemData::MaxItem())
        postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotPurchase));
    else if (!User::Instance().userUserData().IsDecreaseGold(m_shopRow->Price))
        GameUIManager::Instance().openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType::Gold);
    else
        buy();
}

int UIItemShopWindowScrollItem::ownedCount() const {
    return User::Instance().userItemData().GetItemCount(m_shopRow->ItemType);
}

// The window hears of both changes from the player's data.
void UIItemShopWindowScrollItem::buy() const {
    // Checks nothing itself: onClick() must have tested the limit and the gold. The name is looked
    // up before any data changes, so an item without a name throws before gold is taken.
    GameAnalytics::logEvent(eAnalytics::EventShop, eAnalytics::ParameterBuyPuzzleItem,
                            analyticsNameOf(m_shopRow->ItemType));
    SoundHelper::playEffect(eResource::SEPurchase);
    User::Instance().userUserData().DecreaseGold(m_shopRow->Price);
    User::Instance().userItemData().IncreaseItemCount(m_shopRow->ItemType, m_shopRow->ItemCount);
}

void UIItemShopWindowPackageScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    m_inAppRow = &createData.as<UIShopScrollItemCreateData<InAppRow>>().row;
    const int rewardId = m_inAppRow->RewardItemId;
    const RewardItemRow* reward = rewardId > 0 ? tableRow<RewardItemRow>(rewardId) : nullptr;
    // Leaves before createButton(), so a product without a package reward gets no buy button from
    // here. m_inAppRow is already set by then.
    if (!reward || reward->rewardItemType != eRewardItemType::Package)
        return;
    m_itemName->setText(StringHelper::get(reward->nameId));
    m_itemDesc->setText(getDescription(*reward));
    m_imgSumnail->setSprite(reward->spriteName);
    createButton(eResource::ShopInAppBuyBtn, UIShopInAppBuyButtonCreateData(m_inAppRow));
}

void UIItemShopWindowPackageScrollItem::onClick() {
    // The callback captures the product's row and not this item, so it does not depend on the item
    // still existing when the purchase completes, for example after the window has closed.
    InAppManager::Instance().buy(m_inAppRow->productId, [product = m_inAppRow] {
        Console::trace("Buy Package");
        postMsg<MsgAcquireItemMessageWindow>(product->RewardItemId, product->ItemCount);
    });
}

} // namespace Glimmerstep
