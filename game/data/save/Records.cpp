/*
 * Gives each saved record its contents in two steps: `Initialize` fills a new record with defaults
 * from the tables, and `SetData` takes a given body in and mends values that are out of range or
 * unreadable. `SetData` counts on `Initialize` having run first, since a merge only fills entries
 * that already exist and unreadable gold or dates fall back on the defaults. Most lists are filled
 * by appending, so a second `Initialize` on the same record would double their entries.
 */
#include "game/data/save/Records.h"

#include "framework/core/Culture.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/UserRouletteData.h"
#include "game/foundation/GameConstants.h"

#include <algorithm>
#include <utility>

namespace Glimmerstep {
namespace {

/// Replaces each default entry by the given one of the same id. Given entries that the tables no longer have are
/// dropped.
template <class Entry>
void mergeById(std::vector<Entry>& defaults, const std::vector<Entry>& given) {
    // The defaults settle which entries exist and their order, and the first match wins when an id
    // is given twice. Defaults 1, 2, 3 with given 3, 9 yield default 1, default 2 and given 3.
    for (Entry& entry : defaults)
        if (const Entry* match = findEntry(given, entryId(entry)))
            entry = *match;
}

void raiseTo(int& value, int lowest) {
    value = std::max(value, lowest);
}

void mendGold(std::string& text, const std::string& fallback) {
    const std::optional<BigInt> gold = BigInt::tryParse(text);
    text = gold ? gold->toString() : fallback;
}

void mendDate(std::string& text, const std::string& fallback) {
    const std::optional<DateTime> date = Culture::parseDateTime(text);
    text = date ? Culture::formatInvariantDateTime(*date) : fallback;
}

std::string nowText() {
    return Culture::formatInvariantDateTime(wallClock().now());
}

} // namespace

void StageData::Initialize() {
    // Test stages get no entry, so the merge in `SetData` also drops a given result for one.
    for (const StageRow& stage : table<StageTable>())
        if (!stage.isTestStage)
            m_data.m_stages.push_back({.m_idx = stage.id});
}

void StageData::SetData(const Data& data) {
    mergeById(m_data.m_stages, data.m_stages);
    for (Stage& stage : m_data.m_stages) {
        stage.m_star = std::clamp(stage.m_star, 0, kMaxStar);
        raiseTo(stage.m_score, 0);
    }
}

void ClubData::Initialize() {
    for (const ClubRow& club : table<ClubTable>())
        m_data.m_clubs.push_back({.m_idx = club.id, .m_isBuy = club.IsBuy, .m_curGold = "0", .m_goldBoxLevel = 1});
}

void ClubData::SetData(const Data& data) {
    mergeById(m_data.m_clubs, data.m_clubs);
    for (Club& club : m_data.m_clubs) {
        mendGold(club.m_curGold, "0");
        // Above the highest level the box would hold nothing, and the next gold would empty it.
        const int highest = table<ClubGoldBoxTable>().getGoldBoxMaxLevel(club.m_idx);
        // `std::clamp` needs a lower bound no higher than the upper one, so a highest level of 0
        // is treated as 1. With a highest level of 5, a given 9 becomes 5 and a given 0 becomes 1.
        club.m_goldBoxLevel = std::clamp(club.m_goldBoxLevel, 1, std::max(highest, 1));
    }
}

void DancerData::Initialize() {
    for (const DancerRow& dancer : table<DancerTable>())
        m_data.m_dancers.push_back({.m_idx = dancer.id, .m_isBuy = dancer.IsBuy, .m_level = 1});
}

void DancerData::SetData(const Data& data) {
    mergeById(m_data.m_dancers, data.m_dancers);
    for (Dancer& dancer : m_data.m_dancers) {
        // The ids left after the merge are those `Initialize` took from the dancer table, so the
        // row is used without a null check. The cap comes before the floor, so the level ends at 1
        // or more whatever the row says.
        dancer.m_level = std::min(dancer.m_level, tableRow<DancerRow>(dancer.m_idx)->MaxLevel);
        raiseTo(dancer.m_level, 1);
    }
}

void DecoData::Initialize() {
    for (const DecoRow& deco : table<DecoTable>())
        m_data.m_decos.push_back({.m_idx = deco.id, .m_isBuy = deco.IsBuy});
}

void DecoData::SetData(const Data& data) {
    mergeById(m_data.m_decos, data.m_decos);
}

void ItemData::Initialize() {
    // Rows with an id outside `eItem` get no entry, and a given count for such an id is therefore
    // dropped.
    for (const ItemRow& item : table<ItemTable>())
        if (isItemId(item.id))
            m_data.m_items.push_back({.m_idx = item.id, .m_itemCount = item.defaultCount});
}

void ItemData::SetData(const Data& data) {
    mergeById(m_data.m_items, data.m_items);
    for (Item& item : m_data.m_items)
        raiseTo(item.m_itemCount, 0);
}

void UserData::Initialize() {
    m_data.m_gold = tables().getCommonBigIntValue(eCommon::DefaultGold).toString();
    m_data.m_heart = tables().getCommonIntValue(eCommon::DefaultHeart);
    m_data.m_fileSaveTime = nowText();
    m_data.m_appVersion = GameConstants::APP_VERSION();
}

void UserData::SetData(const Data& data) {
    // Takes the given body whole and keeps the defaults at hand, so that gold or a save time that
    // cannot be parsed falls back on what `Initialize` set.
    const Data defaults = std::exchange(m_data, data);
    mendGold(m_data.m_gold, defaults.m_gold);
    mendDate(m_data.m_fileSaveTime, defaults.m_fileSaveTime);
    raiseTo(m_data.m_heart, 0);
    raiseTo(m_data.m_star, 0);
    raiseTo(m_data.m_highestScore, 0);
}

void RouletteData::Initialize() {
    m_data.m_lastRouletteDay = Culture::formatInvariantDateTime(UserRouletteData::nextRefillAfter(wallClock().now()));
    m_data.m_rouletteCount = tables().getCommonIntValue(eCommon::RouletteCount);
}

void RouletteData::SetData(const Data& data) {
    const Data defaults = std::exchange(m_data, data);
    mendDate(m_data.m_lastRouletteDay, defaults.m_lastRouletteDay);
}

void ScheduleWorkData::Initialize() {
    for (const DancerRow& dancer : table<DancerTable>())
        if (dancer.IsBuy)
            m_data.m_scheduleWorks.push_back({dancer.id, nowText(), eScheduler::Dancer});
}

void ScheduleWorkData::SetData(const Data& data) {
    m_data = data;
    for (ScheduleWork& work : m_data.m_scheduleWorks)
        mendDate(work.m_startTime, nowText());
}

void CouponData::Initialize() {
    m_data = {};
}

void CouponData::SetData(const Data& data) {
    // After `Initialize` the list is empty, so the first append amounts to a copy.
    m_data.useCoupons.insert(m_data.useCoupons.end(), data.useCoupons.begin(), data.useCoupons.end());
}

void TutorialData::Initialize() {
    for (const TutorialRow& step : table<TutorialTable>())
        m_data.m_tutorials.push_back({.m_id = step.id});
}

void TutorialData::SetData(const Data& data) {
    mergeById(m_data.m_tutorials, data.m_tutorials);
}

} // namespace Glimmerstep
