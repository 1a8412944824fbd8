/*
 * Draws the roulette's results in two steps: first the sector on which the wheel is to stop, then
 * what that sector pays. The window takes the second step only when the wheel is at rest, so what
 * a surprise holds is not settled before then.
 */
#include "game/lobby/roulette/RouletteDraw.h"

#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/WeightedDraw.h"

namespace Glimmerstep::RouletteDraw {

namespace {

// A sector whose reward row is missing counts as plain.
bool isSurprise(const RouletteRow& sector) {
    const RewardItemRow* reward = tableRow<RewardItemRow>(sector.rewardItemId);
    return reward && reward->rewardItemType == eRewardItemType::Random;
}

int getOffsetCount() {
    const RouletteRandOffsetRow* bonus = drawByWeight(table<RouletteRandOffsetTable>());
    return bonus ? bonus->offset : 0;
}

} // namespace

int getRouletteResultId() {
    const RouletteRow* sector = drawByWeight(table<RouletteTable>());
    return sector ? sector->id : 0;
}

std::optional<Prize> prizeOf(int selectId) {
    const RouletteRow* sector = tableRow<RouletteRow>(selectId);
    if (!sector)
        return std::nullopt;
    if (!isSurprise(*sector))
        return Prize{sector->rewardItemId, sector->itemCount};

    // One draw among the plain sectors has the same odds as drawing until one of them comes up.
    sector = drawByWeight(table<RouletteTable>(), [](const RouletteRow& row) { return !isSurprise(row); });
    if (!sector) {
        Console::error("The roulette has no prize for its surprise sector to stand for");
        return std::nullopt;
    }
    // Only a surprise gets the bonus: if the second draw gives a sector of 3 items and the offset
    // is 2, it pays 5.
    return Prize{sector->rewardItemId, sector->itemCount + getOffsetCount()};
}

} // namespace Glimmerstep::RouletteDraw
