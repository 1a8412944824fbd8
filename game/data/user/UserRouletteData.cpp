/*
 * Keeps the day's roulette spins and the moment of the next refill, stored as culture-independent
 * text. The refill is not timed here: it happens when refillIfDue is called and the wall clock has
 * reached that moment.
 */
#include "game/data/user/UserRouletteData.h"

#include "engine/core/Runtime.h"
#include "framework/core/Culture.h"
#include "framework/core/SystemHelper.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/GameTableManager.h"

namespace Glimmerstep {

// A saved count of -5 loads as -1, while -1, 0 and 3 stay as they are.
void UserRouletteData::SetData(const RouletteData::Data& data) {
    constexpr int kCountAfterAdvertSpin = -1;
    m_data = data;
    m_data.m_rouletteCount = std::max(data.m_rouletteCount, kCountAfterAdvertSpin);
}

void UserRouletteData::SaveData() const {
    UserSerialize().SetData<RouletteData>(m_data);
}

void UserRouletteData::setRouletteCount(int count) {
    m_data.m_rouletteCount = count;
    SaveData();
}

void UserRouletteData::setIsShowAdsRoulette(bool wasEarned) {
    m_data.m_isShowAdsRoulette = wasEarned;
    SaveData();
}

DateTime UserRouletteData::lastRouletteDay() const {
    return Culture::requireDateTime(m_data.m_lastRouletteDay);
}

void UserRouletteData::setLastRouletteDay(DateTime time) {
    m_data.m_lastRouletteDay = Culture::formatInvariantDateTime(time);
    SaveData();
}

// Take a refill time of 09:00 and a clock at Monday 10:00, so the next refill is Tuesday 09:00. A
// stored Wednesday becomes Tuesday without new spins, a stored Tuesday waits, and a stored Monday
// 09:00 refills. The count is set, not added to, so several missed days give one refill.
void UserRouletteData::refillIfDue() {
    const DateTime now = wallClock().now();
    const DateTime next = nextRefillAfter(now);
    const DateTime due = lastRouletteDay();
    // Must come before the test against now: a moment beyond the next refill is also in the future
    // and would return there uncorrected.
    if (due > next)
        return setLastRouletteDay(next);
    if (due > now)
        return;
    // One write, so that a refill is never stored half done.
    m_data.m_isShowAdsRoulette = false;
    m_data.m_rouletteCount = tables().getCommonIntValue(eCommon::RouletteCount);
    m_data.m_lastRouletteDay = Culture::formatInvariantDateTime(next);
    SaveData();
}

DateTime UserRouletteData::nextRefillAfter(DateTime now) {
    return SystemHelper::getNextTimeOfDay(now, std::chrono::minutes(tables().getCommonIntValue(eCommon::RouletteTime)));
}

void UserRouletteData::setIsNotified(bool isNotified) {
    m_data.m_isNotified = isNotified;
    SaveData();
}

} // namespace Glimmerstep
