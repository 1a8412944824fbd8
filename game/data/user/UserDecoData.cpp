/*
 * Tracks owned decorations and totals the gold bonus they give a club.
 */
#include "game/data/user/UserDecoData.h"

#include "game/data/save/UserSerialize.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/Counters.h"

namespace Glimmerstep {

void UserDecoData::SaveData() const {
    UserSerialize().SetData<DecoData>(m_data);
}

bool UserDecoData::IsBuy(int idx) const {
    return entryField(m_data.m_decos, idx, &DecoData::Deco::m_isBuy);
}

void UserDecoData::Buy(int idx) {
    if (auto* deco = findEntry(m_data.m_decos, idx))
        deco->m_isBuy = true;
    SaveData();
}

// The sum is taken afresh from the table on each call, skipping decorations not owned: rates of 5,
// 10 and 20 with the second unowned give 25.
int UserDecoData::getBuffValue(int clubId) const {
    int buff = 0;
    for (const DecoRow* deco : tables().getDecoRowsByClub(clubId))
        if (IsBuy(deco->id))
            buff = countUp(buff, deco->Rate);
    return buff;
}

} // namespace Glimmerstep
