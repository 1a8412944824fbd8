#pragma once

#include "game/ui/shop/UIShopScrollItem.h"
#include "game/ui/shop/UIShopScrollView.h"

namespace Engine {
class Text;
}

namespace Glimmerstep {

struct InAppRow;
struct ItemShopRow;

/// The two packages, then the ItemShop table.
class UIItemShopWindowScrollView : public UIShopScrollView {
    static constexpr int kPackageTemplate = 1;

    void addItems() override;
};

/// A few of one item, for gold.
class UIItemShopWindowScrollItem : public UIShopScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;

private:
    int ownedCount() const;
    void buy() const;

    const ItemShopRow* m_shopRow = nullptr;
    Ref<Text> m_userItemCount;
    Ref<Text> m_itemName;
    Ref<Text> m_itemDesc;
};

/// A package, for real money. It stays blank when its product is no package.
class UIItemShopWindowPackageScrollItem : public UIShopScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void onClick() override;

private:
    const InAppRow* m_inAppRow = nullptr;
    Ref<Text> m_itemName;
    Ref<Text> m_itemDesc;
};

} // namespace Glimmerstep
