#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/ui/GameUIWindow.h"
#include "game/ui/UIWindowTabItem.h"
#include "game/ui/WindowCreateData.h"

#include <vector>

namespace Glimmerstep {

/// A tab of the shop. It shows one list, which builds its rows when it is first shown.
class UILobbyShopTabItem : public UIWindowTabItem {
public:
    /// Whether the tab's mark shows.
    using MarkRule = bool (*)();

    UILobbyShopTabItem(eShopTab id, const Kit::TabParts& parts, UIScrollView& list, MarkRule markRule)
        : UIWindowTabItem(id, parts), m_scrollView(list), m_markRule(markRule) {}

    void select() override;
    void unselect() override;
    void refresh() override;

private:
    Ref<UIScrollView> m_scrollView;
    MarkRule m_markRule;
};

/// The lobby's shop: dancers, decorations, gold boxes, gold and hearts.
class UILobbyShopWindow : public GameUIWindow {
public:
    static void build(Object& root);

    UILobbyShopWindow() : GameUIWindow(Motion::Scaled) {}

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    /// Updates the tabs' marks.
    void refresh() override;

private:
    Ref<UITab> m_shopTab;
    std::vector<Ref<UIWindowTabItem>> m_tabItems;
};

} // namespace Glimmerstep
