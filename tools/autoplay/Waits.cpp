/*
 * Measures how long each chance to buy lasted until the next one, for the visits of one career,
 * which must be in order of time.
 */
#include "tools/autoplay/Waits.h"

#include <algorithm>
#include <cmath>

namespace Glimmerstep::Autoplay {

namespace {

float tenths(float minutes) {
    return std::round(minutes * 10) / 10;
}

} // namespace

std::vector<Wait> findWaits(std::vector<Visit>& visits, float endMinutes) {
    std::vector<Wait> waits;
    // Walks back, so that each visit knows when the next chance to buy comes.
    float nextChance = endMinutes;
    std::string nextBuy;
    for (auto visit = visits.rbegin(); visit != visits.rend(); ++visit) {
        visit->playMinutes = tenths(visit->playMinutes);
        visit->minutesToNext = tenths(nextChance - visit->playMinutes);
        // The earliest visit opens a wait even if it offered nothing. With visits at 0, 4 and 10,
        // only the last offering something, and an end at 15, the waits are 10 and 5.
        if (!visit->affordable.empty() || visit + 1 == visits.rend()) {
            waits.push_back({visit->seed, visit->minutesToNext, visit->playMinutes, visit->stage, visit->clubs,
                             visit->keptGold, nextBuy});
            nextChance = visit->playMinutes;
            nextBuy = visit->affordable;
        }
    }
    std::ranges::stable_sort(waits, std::ranges::greater{}, &Wait::waitMinutes);
    return waits;
}

} // namespace Glimmerstep::Autoplay
