/*
 * Reads rewards, packages, prizes, coupons and more-games entries from cells, and finds rewards
 * and coupons by their content instead of their id. Each parse consumes its cells in column order,
 * so moving one read shifts the values after it. Prizes, coupons and package contents all point to
 * a reward by its row id.
 */
#include "game/data/tables/RewardTables.h"

namespace Glimmerstep {

void RewardItemRow::parse(Cells& cells) {
    spriteName = cells.toString();
    nameId = cells.toInt();
    rewardItemType = cells.toEnum<eRewardItemType>();
    itemId = cells.toEnum<eItem>();
    packageItemId = cells.toInt();
}

// All three fields must match, so a search without an item or a package finds only rows that hold
// None and 0 there.
int RewardItemTable::findId(eRewardItemType type, eItem itemId, int packageItemId) const {
    const RewardItemRow* found = findRow([&](const RewardItemRow& reward) {
        return reward.rewardItemType == type && reward.itemId == itemId && reward.packageItemId == packageItemId;
    });
    return found ? found->id : 0;
}

void PackageItemRow::parse(Cells& cells) {
    constexpr int kFirstItemReward = 3;
    // The cells 2, 3, 5, 0 give one content, 5 of reward 3, and an itemCount of 1.
    for (int slots = cells.toInt(); slots > 0; --slots) {
        const int rewardItemId = cells.toInt();
        if (rewardItemId <= 0)
            continue; // An empty slot has no amount.
        contents.push_back({rewardItemId, cells.toInt()});
        // Adds one for the slot, whatever its amount.
        if (rewardItemId == kFirstItemReward)
            ++itemCount;
    }
}

void PrizeRow::parse(Cells& cells) {
    rewardItemId = cells.toInt();
    itemCount = cells.toInt();
    probability = cells.toFloat();
}

void RouletteRandOffsetRow::parse(Cells& cells) {
    offset = cells.toInt();
    probability = cells.toFloat();
}

void CouponRow::parse(Cells& cells) {
    coupon = cells.toString();
    rewardItemId = cells.toInt();
    itemCount = cells.toInt();
}

const CouponRow* CouponTable::tryGetRow(std::string_view coupon) const {
    return findRow([&](const CouponRow& row) { return row.coupon == coupon; });
}

void MoreGamesRow::parse(Cells& cells) {
    using enum eMoreGame;
    spriteName = cells.toString();
    layoutIndex = cells.toInt();
    const auto game = cells.toEnum<eMoreGame>();
    // A number outside this list, such as 50, leaves gameType at None.
    for (const eMoreGame known : {Skyvetta, Brineclaw, Tilemoth, Halvoric, FaceBook})
        if (game == known)
            gameType = known;
    coolTime = cells.toInt();
    active = cells.toInt() > 0;
    googleUrl = cells.toString();
    appleUrl = cells.toString();
}

} // namespace Glimmerstep
