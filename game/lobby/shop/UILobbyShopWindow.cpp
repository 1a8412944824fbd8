/*
 * Opens the lobby shop on the requested tab and keeps the tabs' marks up to date. Selecting a tab
 * shows and fills its list, and unselecting hides it.
 */
#include "game/lobby/shop/UILobbyShopWindow.h"

#include "game/foundation/messages/GameSignals.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace Glimmerstep {

void UILobbyShopTabItem::select() {
    UIWindowTabItem::select();
    m_scrollView->refresh();
    m_scrollView->object().setActive(true);
    m_scrollView->initialize({});
}

void UILobbyShopTabItem::unselect() {
    UIWindowTabItem::unselect();
    m_scrollView->object().setActive(false);
}

void UILobbyShopTabItem::refresh() {
    // The rule is tested for null first, since tabs may have none.
    m_markPointer->setActive(m_markRule && m_markRule());
}

void UILobbyShopWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    // The tabs must be ready before one is set, and the tutorial starts last, when the chosen tab
    // is already showing.
    m_shopTab->initialize();
    m_shopTab->setTab(static_cast<int>(createData.as<UILobbyShopWindowCreateData>().tabId));
    refresh();
    gameSignals().lobbyShopWindowRefresh.connect(*this, &UILobbyShopWindow::refresh);
    TutorialManager::Instance().runTutorial(eTutorial::DecoTab);
}

void UILobbyShopWindow::refresh() {
    for (UIWindowTabItem* item : m_tabItems)
        item->refresh();
}

} // namespace Glimmerstep
