/*
 * Runs the item shop window: a row of counters for the owned items above the list of offers.
 * initialize() creates one counter per row of the item table, fills the list and then connects two
 * signals. One refreshes the whole window; the other names an item and also plays the effect on
 * its counter.
 */
#include "game/ui/itemshop/UIItemShopWindow.h"

#include "engine/draw/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/foundation/Names.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/scenes/GameSceneManager.h"
#include "game/scenes/eScene.h"
#include "game/ui/effects/CommonEffect.h"

namespace Glimmerstep {

void ItemShopWindowUserItem::initialize(eItem item) {
    // Set before the lookup because the window keeps a hidden counter in m_userItems too, and its
    // refresh() still reads m_item.
    m_item = item;
    const ItemRow* row = tableRow<ItemRow>(item);
    if (!row) { // Logged by the lookup: the window goes without this count.
        object().setActive(false);
        return;
    }
    m_icon->setSprite(row->texName);
    refresh();
}

void ItemShopWindowUserItem::refresh() {
    m_userItemCount->setText(std::to_string(User::Instance().userItemData().GetItemCount(m_item)));
}

void ItemShopWindowUserItem::runEffect() const {
    CommonEffect::show(ePoolEffect::MoneyBoxEffect, m_icon->object().position());
}

void UIItemShopWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    for (const ItemRow& item : table<ItemTable>())
        addUserItem(static_cast<eItem>(item.id));
    m_scrollView->initialize({});
    // Set once, as the window opens; a later change of scene does not update it.
    m_uiWindowGoods->setActive(GameSceneManager::Instance().isCurrentScene(eScene::Play));
    // Connected last, so that the handlers find the counters and the list already filled.
    gameSignals().itemShopWindowRefresh.connect(*this, &UIItemShopWindow::refresh);
    gameSignals().itemShopWindowUserItemRefresh.connect(*this, &UIItemShopWindow::refreshUserItem);
}

void UIItemShopWindow::refresh() {
    m_scrollView->refresh();
    for (const auto& [item, counter] : m_userItems)
        counter->refresh();
}

void UIItemShopWindow::addUserItem(eItem item) {
    const std::string name = "Owned" + std::to_string(static_cast<int>(item));
    auto* counter =
        world().instantiate(ItemShopWindowUserItem::build, name, m_userItemContent).get<ItemShopWindowUserItem>();
    counter->initialize(item);
    // Keyed by item so that refreshUserItem() can find the counter whose effect to play.
    m_userItems[item] = counter;
}

void UIItemShopWindow::refreshUserItem(eItem item) {
    // Refreshes everything and not just one counter, because a purchase also spends gold, which
    // can change what other offers the player can afford.
    refresh();
    // An item without a counter still causes the refresh above, but plays no effect.
    if (const auto counter = m_userItems.find(item); counter != m_userItems.end())
        counter->second->runEffect();
}

} // namespace Glimmerstep
