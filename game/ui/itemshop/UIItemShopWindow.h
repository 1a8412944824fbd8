#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/data/eItem.h"
#include "game/ui/GameUIWindow.h"

#include <map>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

/// How many of one item the player has.
class ItemShopWindowUserItem : public UIPanel {
public:
    static void build(Object& root);

    void initialize(eItem item);
    void refresh() override;
    void runEffect() const;

private:
    Ref<Image> m_icon;
    Ref<Text> m_userItemCount;
    eItem m_item = eItem::None;
};

/// Sells the puzzle's items for gold, and packages of them for real money.
class UIItemShopWindow : public GameUIWindow {
public:
    static void build(Object& root);

    UIItemShopWindow() : GameUIWindow(Motion::Scaled) {}

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    void refresh() override;

private:
    void addUserItem(eItem item);
    void refreshUserItem(eItem item);

    Ref<Object> m_userItemContent;
    std::map<eItem, Ref<ItemShopWindowUserItem>> m_userItems;
    Ref<Object> m_uiWindowGoods;
    Ref<UIScrollView> m_scrollView;
};

} // namespace Glimmerstep
