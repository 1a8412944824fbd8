#pragma once

#include "game/ui/shop/UIShopScrollItem.h"
#include "game/ui/shop/UIShopScrollView.h"

namespace Engine {
class Text;
}

namespace Glimmerstep {

struct GoldShopRow;

/// The GoldShop table, in the gold window and on a tab of the lobby shop.
class UIGoldWindowScrollView : public UIShopScrollView {
    void addItems() override;
};

/// Gold for an advert or for a store purchase.
class UIGoldWindowScrollItem : public UIShopScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void onClick() override;

private:
    const GoldShopRow* m_goldShopRow = nullptr;
    Ref<Text> m_itemCount;
};

} // namespace Glimmerstep
