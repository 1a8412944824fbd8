#pragma once

#include "engine/core/Time.h"
#include "game/data/save/Records.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The roulette's spins of the day. Every change is saved at once.
class UserRouletteData {
public:
    void SetData(const RouletteData::Data& data);
    void SaveData() const;

    /// The free spins left. The spin earned by an advert takes it to -1.
    int rouletteCount() const { return m_data.m_rouletteCount; }
    void setRouletteCount(int count);
    /// Whether the day's spin for an advert was earned.
    bool isShowAdsRoulette() const { return m_data.m_isShowAdsRoulette; }
    void setIsShowAdsRoulette(bool wasEarned);
    /// The spin an advert paid for, not yet taken: it stays until the player spins it.
    bool hasAdvertSpin() const { return isShowAdsRoulette() && rouletteCount() == 0; }
    /// When the spins are next refilled.
    DateTime lastRouletteDay() const;
    void setLastRouletteDay(DateTime time);
    /// Refills the spins when their time has come. A refill stored further ahead than the next one due means only that
    /// the clock went back: the next one due is stored in its place, and comes at its time.
    void refillIfDue();
    /// The first moment after `now` at the day's refill time.
    static DateTime nextRefillAfter(DateTime now);
    bool isNotified() const { return m_data.m_isNotified; }
    void setIsNotified(bool isNotified);

private:
    RouletteData::Data m_data;
};

} // namespace Glimmerstep
