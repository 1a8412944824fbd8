#pragma once

#include "game/data/eItem.h"
#include "game/data/save/Records.h"

namespace Glimmerstep {

/// How many of each item the player holds. Every change is saved at once; counts of 0 or less are ignored.
class UserItemData {
public:
    void SetData(const ItemData::Data& data) { m_data = data; }
    void SaveData() const;

    /// The most of one item that can be held.
    static int MaxItem();

    int GetItemCount(eItem key) const;
    void IncreaseItemCount(eItem key, int count);
    void DecreaseItemCount(eItem key, int count);

private:
    void change(eItem key, ItemData::Item& item, int count);

    ItemData::Data m_data;
};

} // namespace Glimmerstep
