/*
 * Opens the tip window at the tab and page named by the create data, and shows or hides each tab's
 * book as the selection changes.
 */
#include "game/ui/tips/UITipWindow.h"

#include "engine/ui/ScrollRect.h"
#include "game/ui/WindowCreateData.h"

namespace Glimmerstep {

void UITipWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    const auto& data = createData.as<UITipWindowCreateData>();
    m_tab->initialize();
    // Tabs are numbered by eTipType, the same values that build gives to the tab items.
    m_tab->setTab(static_cast<int>(data.type));
    if (data.type == eTipType::Puzzle)
        m_puzzleScrollSnap->scrollToPage(static_cast<int>(data.puzzleIndex), false);
    else
        m_clickerScrollSnap->scrollToPage(static_cast<int>(data.clickerIndex), false);
}

void UITipTabItem::select() {
    m_book->setActive(true);
    UIWindowTabItem::select();
}

void UITipTabItem::unselect() {
    m_book->setActive(false);
    UIWindowTabItem::unselect();
}

} // namespace Glimmerstep
