#pragma once

#include "game/ui/shop/UIShopScrollItem.h"
#include "game/ui/shop/UIShopScrollView.h"

namespace Engine {
class Text;
}

namespace Glimmerstep {

struct HeartShopRow;

/// The HeartShop table, in the heart window and on a tab of the lobby shop.
class UIHeartWindowScrollView : public UIShopScrollView {
    void addItems() override;
};

/// Hearts for an advert or for gold.
class UIHeartWindowScrollItem : public UIShopScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void onClick() override;
    void refresh() override;

private:
    const HeartShopRow* m_shopRow = nullptr;
    Ref<Text> m_itemCount;
};

} // namespace Glimmerstep
