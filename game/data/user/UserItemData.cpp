/*
 * Raises and lowers item counts; both directions end in one private step that stores the new
 * count, reports it with the old one, and saves.
 */
#include "game/data/user/UserItemData.h"

#include "game/data/save/UserSerialize.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/Counters.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/RefreshMessages.h"

namespace Glimmerstep {

void UserItemData::SaveData() const {
    UserSerialize().SetData<ItemData>(m_data);
}

int UserItemData::MaxItem() {
    return tables().getCommonIntValue(eCommon::MaxItem);
}

int UserItemData::GetItemCount(eItem key) const {
    return entryField(m_data.m_items, static_cast<int>(key), &ItemData::Item::m_itemCount);
}

// With a maximum of 99, adding 10 to 95 gives 99. An item already at the maximum still sends its
// signal and saves, with equal counts before and after.
void UserItemData::IncreaseItemCount(eItem key, int count) {
    auto* item = findEntry(m_data.m_items, static_cast<int>(key));
    if (!item || count <= 0)
        return;
    change(key, *item, countUp(item->m_itemCount, count, MaxItem()));
    postMsg<MsgItemShopWindowUserItemRefresh>(key);
}

void UserItemData::DecreaseItemCount(eItem key, int count) {
    auto* item = findEntry(m_data.m_items, static_cast<int>(key));
    if (!item || count <= 0)
        return;
    change(key, *item, countDown(item->m_itemCount, count));
}

// The count is replaced before the signal goes out, so a listener that calls GetItemCount already
// sees the new value.
void UserItemData::change(eItem key, ItemData::Item& item, int count) {
    const int old = std::exchange(item.m_itemCount, count);
    User::Instance().balances().changed.emit(
        {.kind = BalanceChange::eKind::Item, .item = key, .before = old, .after = count});
    SaveData();
}

} // namespace Glimmerstep
