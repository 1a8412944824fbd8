/*
 * Writes the prices on shop buttons: each initialize hands the press callback to UIButton, then
 * reads its own type of create data and fills the label that dress made.
 */
#include "game/ui/shop/UIShopButtons.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/data/tables/ShopTables.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/Names.h"
#include "game/services/InAppManager.h"

#include <fmt/format.h>

namespace Glimmerstep {

void UIShopPriceButton::setActivateButton(bool activate) {
    m_plate->setSprite(activate ? eSprite::BtnShopBuy : eSprite::BtnShopNot);
}

void UIShopGoldBuyButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIButton::initialize(createData, std::move(callback));
    m_price->setText(BigIntHelper::BigIntToString(createData.as<UIShopGoldBuyButtonCreateData>().price));
}

void UILobbyShopDancerAcceptButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIButton::initialize(createData, std::move(callback));
    // A price of 3 stars reads "x 3".
    m_price->setText(fmt::format("x {0}", createData.as<UILobbyShopDancerAcceptButtonCreateData>().m_dancerPrice));
}

void UIShopInAppBuyButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIButton::initialize(createData, std::move(callback));
    // A null product, which is the create data's default, leaves the label as dress made it.
    if (const InAppRow* product = createData.as<UIShopInAppBuyButtonCreateData>().inAppRow)
        m_price->setText(InAppManager::Instance().getLocalizedInfo(product->productId).price);
}

} // namespace Glimmerstep
