/*
 * Gathers the tabs of a group into a map by id and moves the selection between them. Gathering
 * comes first, since `setTab` selects only ids that are in the map; a click on an item ends in
 * `setTab` too.
 */
#include "framework/ui/widgets/UITab.h"

#include "engine/scene/Object.h"
#include "framework/core/Console.h"
#include "framework/ui/widgets/UIButton.h"

#include <stdexcept>

namespace Zumbrel {

void UITabItem::initialize(UITab& tab) {
    m_tab = tab;
}

void UITabItem::onClick() {
    if (Console::assertThat(m_tab))
        m_tab->setTab(m_id);
}

void UITabItem::onCreate() {
    connectOwnButton(*this, [this] { onClick(); });
}

void UITab::setTab(int tabItemId) {
    if (tabItemId == m_selectTabItemId || !Console::assertThat(existTabItem(tabItemId), "{0} is not found", tabItemId))
        return;

    // With tabs 0, 1 and 2, a first `setTab(1)` unselects all three and then selects 1; a
    // following `setTab(2)` unselects 1 alone.
    for (const auto& [id, item] : m_tabItems) {
        if (m_selectTabItemId < 0 || id == m_selectTabItemId)
            item->unselect();
    }
    m_selectTabItemId = tabItemId;
    m_tabItems.at(tabItemId)->select();
}

UITabItem* UITab::getTabItem(int id) const {
    return existTabItem(id) ? m_tabItems.at(id).get() : nullptr;
}

void UITab::initTabItems() {
    m_tabItems.clear();
    for (UITabItem* item : object().getAllInChildren<UITabItem>()) {
        // Runs before the id is read, so an override can still set it. A later `setId` does not
        // move the item in the map.
        item->initialize(*this);
        if (!m_tabItems.try_emplace(item->id(), item).second)
            throw std::invalid_argument(fmt::format("Two tabs have the id {}", item->id()));
    }
}

} // namespace Zumbrel
