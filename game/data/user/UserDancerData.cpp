/*
 * Derives what dancers cost and earn from their saved level and the dancer table. The record holds
 * no prices or gold amounts, so these are worked out afresh on each call and follow the table.
 * Buying a dancer can also lead to the store review question, whose "already asked" mark lives in
 * the user data, not here.
 */
#include "game/data/user/UserDancerData.h"

#include "framework/device/ApplicationHelper.h"
#include "game/data/StringHelper.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/LevelFormula.h"
#include "game/data/user/User.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/messages/WindowMessages.h"

namespace Glimmerstep {
namespace {

// The id must have a row in the dancer table, since the result is dereferenced at once.
BigInt collectGoldAt(int idx, int level) {
    const DancerRow& dancer = *tableRow<DancerRow>(idx);
    return LevelFormula::CalcLevelToValue(level, dancer.CollectGoldRate, dancer.CollectGold);
}

} // namespace

void UserDancerData::SetData(const DancerData::Data& data) {
    m_data = data;
    SaveData();
}

void UserDancerData::SaveData() const {
    UserSerialize().SetData<DancerData>(m_data);
}

bool UserDancerData::IsBuy(int idx) const {
    return entryField(m_data.m_dancers, idx, &DancerData::Dancer::m_isBuy);
}

void UserDancerData::Buy(int idx) {
    if (auto* dancer = findEntry(m_data.m_dancers, idx)) {
        dancer->m_isBuy = true;
        // Must follow the line that sets ownership, so that the dancer just bought is counted.
        CheckReview();
    }
    SaveData();
}

int UserDancerData::BuyCount() const {
    return static_cast<int>(std::ranges::count_if(m_data.m_dancers, &DancerData::Dancer::m_isBuy));
}

int UserDancerData::GetLevel(int idx) const {
    return entryField(m_data.m_dancers, idx, &DancerData::Dancer::m_level);
}

bool UserDancerData::IsMaxLevel(int idx) const {
    const auto* dancer = findEntry(m_data.m_dancers, idx);
    return dancer && dancer->m_level >= tableRow<DancerRow>(idx)->MaxLevel;
}

BigInt UserDancerData::GetLevelUpPrice(int idx) const {
    const auto* dancer = findEntry(m_data.m_dancers, idx);
    if (!dancer)
        return 0;
    const DancerRow& row = *tableRow<DancerRow>(idx);
    return LevelFormula::CalcLevelToValue(dancer->m_level, row.LevelUpPriceRate, row.LevelUpPrice);
}

// The level stops at the table's MaxLevel; a call at that level changes and saves nothing.
void UserDancerData::Upgrade(int idx) {
    auto* dancer = findEntry(m_data.m_dancers, idx);
    if (!dancer || IsMaxLevel(idx))
        return;
    ++dancer->m_level;
    SaveData();
}

BigInt UserDancerData::GetCollectGold(int idx) const {
    const auto* dancer = findEntry(m_data.m_dancers, idx);
    return dancer ? collectGoldAt(idx, dancer->m_level) : 0;
}

// At level 4 of 10 this is the gold of level 5; at level 10 of 10 nothing is added, so it equals
// GetCollectGold.
BigInt UserDancerData::GetLevelUpCollectGold(int idx) const {
    const auto* dancer = findEntry(m_data.m_dancers, idx);
    return dancer ? collectGoldAt(idx, dancer->m_level + (IsMaxLevel(idx) ? 0 : 1)) : 0;
}

// With a threshold of 3, the purchase that brings the owned dancers to three asks the question.
// BuyCount covers every owned dancer, however it was obtained.
void UserDancerData::CheckReview() const {
    UserUserData& user = User::Instance().userUserData();
    if (user.isAskReview() || BuyCount() < tables().getCommonIntValue(eCommon::ReviewDancerCount))
        return;
    // Set before the player answers, so that a refusal also counts as having been asked.
    user.setIsAskReview(true);
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgReview),
                                   [] { ApplicationHelper::openMarket(GameConstants::APP_IDENTIFIER); });
}

} // namespace Glimmerstep
