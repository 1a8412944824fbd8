#pragma once

#include "framework/ui/widgets/UIButton.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

#include <string_view>

namespace Engine {
class Image;
class Templates;
class Text;
} // namespace Engine

namespace Glimmerstep {

struct InAppRow;

/// The buttons of the shops' rows, each as large as the slot that it is made in, and the effect of a purchase.
void registerShopButtonTemplates(Templates& templates);

/// A button that shows a price.
class UIShopPriceButton : public UIButton {
public:
    /// Shows whether the purchase can go through. The button takes presses either way.
    void setActivateButton(bool activate);

    /// For the builder. Real money has no icon.
    void dress(std::string_view currencyIcon);

protected:
    Ref<Text> m_price;

private:
    Ref<Image> m_plate;
};

struct UIShopGoldBuyButtonCreateData : UIButtonCreateData {
    explicit UIShopGoldBuyButtonCreateData(Platform::BigInt price) : price(std::move(price)) {}
    Platform::BigInt price;
};

/// A price in gold: of a decoration, a gold box, hearts or an item.
class UIShopGoldBuyButton : public UIShopPriceButton {
public:
    void initialize(const UIButtonCreateData& createData, Action callback) override;
};

struct UILobbyShopDancerAcceptButtonCreateData : UIButtonCreateData {
    explicit UILobbyShopDancerAcceptButtonCreateData(int stars) : m_dancerPrice(stars) {}
    int m_dancerPrice;
};

/// A price in stars.
class UILobbyShopDancerAcceptButton : public UIShopPriceButton {
public:
    void initialize(const UIButtonCreateData& createData, Action callback) override;
};

struct UIShopInAppBuyButtonCreateData : UIButtonCreateData {
    explicit UIShopInAppBuyButtonCreateData(const InAppRow* inAppRow = nullptr) : inAppRow(inAppRow) {}
    const InAppRow* inAppRow;
};

/// The store's own price of a product; blank until the store has started.
class UIShopInAppBuyButton : public UIShopPriceButton {
public:
    void initialize(const UIButtonCreateData& createData, Action callback) override;
};

} // namespace Glimmerstep
