/*
 * Runs the clubs' gold boxes: gold flows in up to a capacity, waits there, and leaves by spending
 * or collecting. SetData rebuilds the list from the save record and looks up each club's top
 * level, capacity and price in the tables, since the record holds none of the three. The other
 * methods find their club by id on each call and work on that one list. SaveData always writes the
 * whole list, not just the club that changed.
 */
#include "game/data/user/UserClubData.h"

#include "framework/core/Console.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/Names.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/foundation/messages/RefreshMessages.h"

namespace Glimmerstep {

// Capacity and price are copies of table values for the current level, so the level must change
// only through here or they go stale. m_idx must be set first, because both lookups use it. The
// price comes from the row of the level now held: at level 3 it is the level 3 row that prices the
// step to 4.
void UserClubData::Data::setGoldBoxLevel(int level) {
    m_goldBoxLevel = level;
    m_maxGold = GetLevelToMaxGold(m_idx, level);
    m_goldboxPrice = GetLevelToPrice(m_idx, level);
}

// Gold is taken as saved, even if it exceeds the capacity; isFull compares with >=, so such a box
// still counts as full.
void UserClubData::SetData(const ClubData::Data& data) {
    m_clubs.clear();
    for (const ClubData::Club& saved : data.m_clubs) {
        Data& club = m_clubs.emplace_back();
        club.m_idx = saved.m_idx;
        club.m_isBuy = saved.m_isBuy;
        club.m_curGold = BigInt::parse(saved.m_curGold);
        club.m_goldBoxMaxLevel = table<ClubGoldBoxTable>().getGoldBoxMaxLevel(club.m_idx);
        club.setGoldBoxLevel(saved.m_goldBoxLevel);
        Console::trace("[club {0}] goldboxlevel : {1} ", club.m_idx, club.m_goldBoxLevel);
        Console::trace("[club {0}] goldboxMaxlevel : {1} ", club.m_idx, club.m_goldBoxMaxLevel);
    }
}

void UserClubData::SaveData() const {
    ClubData::Data data;
    for (const Data& club : m_clubs)
        data.m_clubs.push_back({club.m_idx, club.m_isBuy, club.m_curGold.toString(), club.m_goldBoxLevel});
    UserSerialize().SetData<ClubData>(data);
}

bool UserClubData::IsBuy(int idx) const {
    return entryField(m_clubs, idx, &Data::m_isBuy);
}

void UserClubData::Buy(int idx) {
    Data* club = findEntry(m_clubs, idx);
    if (!club)
        return;
    // The event goes out only when ownership is new; a repeated call merely saves again.
    if (!club->m_isBuy)
        gameSignals().analyticsEvent.emit(eAnalytics::EventShop, eAnalytics::ParameterBuyClub,
                                          fmt::format("Id : {}", idx));
    club->m_isBuy = true;
    SaveData();
}

// A club for which the table lists no dancers passes, since all_of is true for an empty range.
bool UserClubData::isCanBuy(int id) const {
    const UserDancerData& dancers = User::Instance().userDancerData();
    return std::ranges::all_of(tables().getDancerRowsByClub(id),
                               [&](const DancerRow* dancer) { return dancers.IsBuy(dancer->id); });
}

BigInt UserClubData::GetCurrentGold(int idx) const {
    return entryField(m_clubs, idx, &Data::m_curGold);
}

BigInt UserClubData::getAllGold() const {
    BigInt sum;
    for (const Data& club : m_clubs)
        sum += club.m_curGold;
    return sum;
}

// With 80 in a box that holds 100, adding 50 leaves 100.
void UserClubData::IncreaseGold(int idx, const BigInt& gold) {
    Data* club = findEntry(m_clubs, idx);
    if (!club || gold <= 0)
        return;
    club->m_curGold = std::min(club->m_curGold + gold, club->m_maxGold);
    SaveData();
}

// Zero and negative amounts pass this test for a known club, which is why DecreaseGold rules them
// out itself.
bool UserClubData::IsDecreaseGold(int idx, const BigInt& gold) const {
    const Data* club = findEntry(m_clubs, idx);
    return club && club->m_curGold >= gold;
}

// All or nothing: asking for 50 from a box with 30 leaves the 30 untouched.
void UserClubData::DecreaseGold(int idx, const BigInt& gold) {
    if (gold <= 0 || !IsDecreaseGold(idx, gold))
        return;
    // The pointer needs no check, because IsDecreaseGold is true only for an id that is in the
    // list.
    findEntry(m_clubs, idx)->m_curGold -= gold;
    SaveData();
}

// The box is emptied and saved before the amount is returned. From then on the gold exists only in
// the return value, so the caller must credit it.
BigInt UserClubData::GetCollectGold(int idx) {
    Data* club = findEntry(m_clubs, idx);
    if (!club)
        return 0;
    BigInt gold = std::exchange(club->m_curGold, 0);
    SaveData();
    return gold;
}

// Unowned clubs are emptied too, and one save after the loop covers them all.
BigInt UserClubData::GetCollectAllGold() {
    BigInt sum;
    for (Data& club : m_clubs)
        sum += std::exchange(club.m_curGold, 0);
    SaveData();
    return sum;
}

// Multiplying before the whole-number division keeps the fraction: 1 of 3 gives 10000 / 3 = 3333,
// hence 0.3333, where 1 / 3 alone would give 0.
float UserClubData::getGoldBoxFill(int idx) const {
    constexpr int kSteps = 10'000;
    const BigInt capacity = GetCurrentMaxGold(idx);
    return capacity > 0 ? float((GetCurrentGold(idx) * kSteps / capacity).toInt()) / kSteps : 0;
}

// Ownership plays no part here, unlike in GetFullGoldBoxClub. A box of capacity 0 is full, as 0 >=
// 0, although getGoldBoxFill shows it as empty.
bool UserClubData::IsMaxGoldBox(int idx) const {
    const Data* club = findEntry(m_clubs, idx);
    return club && club->isFull();
}

int UserClubData::GetFullGoldBoxClub() const {
    for (const Data& club : m_clubs)
        if (club.m_isBuy && club.isFull())
            return club.m_idx;
    return 0;
}

int UserClubData::GetGoldBoxLevel(int idx) const {
    return entryField(m_clubs, idx, &Data::m_goldBoxLevel);
}

int UserClubData::GetGoldBoxMaxLevel(int idx) const {
    return entryField(m_clubs, idx, &Data::m_goldBoxMaxLevel);
}

BigInt UserClubData::GetCurrentMaxGold(int idx) const {
    return entryField(m_clubs, idx, &Data::m_maxGold);
}

// Below the top level this is a pure lookup. Otherwise it sets the level to the table's top, so a
// saved 7 with a top of 5 becomes 5; that correction is stored only with the next save.
BigInt UserClubData::GetExtendMaxGold(int idx) {
    Data* club = findEntry(m_clubs, idx);
    if (!club)
        return 0;
    if (club->m_goldBoxLevel < club->m_goldBoxMaxLevel)
        return GetLevelToMaxGold(idx, club->m_goldBoxLevel + 1);
    club->setGoldBoxLevel(club->m_goldBoxMaxLevel);
    return club->m_maxGold;
}

BigInt UserClubData::GetGoldBoxPrice(int idx) const {
    return entryField(m_clubs, idx, &Data::m_goldboxPrice);
}

void UserClubData::ExtendGoldBox(int idx) {
    Data* club = findEntry(m_clubs, idx);
    if (!club)
        return;
    // At the top there is nothing to extend: the level is held to the table's limit, and no
    // refresh or save follows.
    if (club->m_goldBoxLevel >= club->m_goldBoxMaxLevel) {
        club->setGoldBoxLevel(club->m_goldBoxMaxLevel);
        return;
    }
    club->setGoldBoxLevel(club->m_goldBoxLevel + 1);
    // Level, capacity and price are already new here, so a window that refreshes reads matching
    // values.
    postMsg<MsgLobbyBottomRefresh>();
    postMsg<MsgLobbyShopWindowRefresh>();
    postMsg<MsgLobbyGoldBoxRefreshSlider>();
    SaveData();
}

BigInt UserClubData::GetLevelToMaxGold(int clubIdx, int level) {
    return tables().getGoldBoxMaxGold(clubIdx, level);
}

// A level without a row costs 0, so a price of 0 need not mean that the extension is free.
BigInt UserClubData::GetLevelToPrice(int clubIdx, int level) {
    const ClubGoldBoxRow* box = table<ClubGoldBoxTable>().findLevel(clubIdx, level);
    return box ? box->Price : 0;
}

} // namespace Glimmerstep
