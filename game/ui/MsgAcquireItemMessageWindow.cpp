/*
 * Grants a reward while the message is being constructed, then opens the window that lists what
 * was gained. acquire credits the user and appends to the shown items; for a package it turns to
 * addAcquirePackageItem, which calls acquire again for contents that are not of type Item. Since
 * granting comes first, the user's data is already up to date when the window is requested.
 */
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"

#include <utility>

namespace Glimmerstep {

namespace {

// Declared ahead because acquire and addAcquirePackageItem call each other.
void acquire(const RewardItemRow& reward, int count, std::vector<AcquireItem>& shown);

void increaseItem(const RewardItemRow& reward, int count) {
    User& user = User::Instance();
    switch (reward.rewardItemType) {
    case eRewardItemType::Gold: return user.userUserData().IncreaseGold(count);
    case eRewardItemType::Heart: return user.userUserData().IncreaseHeart(count);
    case eRewardItemType::Star: return user.userUserData().IncreaseStar(count);
    case eRewardItemType::Item: return user.userItemData().IncreaseItemCount(reward.itemId, count);
    // These types credit nothing here. A package does not arrive from acquire, which unpacks it
    // and returns before this call.
    case eRewardItemType::None:
    case eRewardItemType::Random:
    case eRewardItemType::Package: return;
    }
}

/// The items of a package are not shown one by one: each complete set of them is one picture.
void addAcquirePackageItem(const PackageItemRow& package, std::vector<AcquireItem>& shown) {
    const int itemsInASet = table<ItemTable>().rowCount();
    int itemCount = 0;
    for (const PackageItemRow::Content& content : package.contents) {
        const RewardItemRow* reward = tableRow<RewardItemRow>(content.rewardItemId);
        // A content whose reward row is not found is skipped, and the rest of the package is still
        // granted.
        if (!reward)
            continue;
        // Going through acquire lets gold, hearts and stars show their own picture, and unpacks a
        // package that lies inside this one.
        if (reward->rewardItemType != eRewardItemType::Item) {
            acquire(*reward, content.itemCount, shown);
            continue;
        }
        increaseItem(*reward, content.itemCount);
        // Counts contents of type Item, whatever their amounts. With 4 rows in the item table, the
        // fourth such content adds a picture and resets the count, so 8 of them give two pictures.
        // The caption is the package's own itemCount, not the amount in a content.
        if (++itemCount == itemsInASet) { // Never, when there are no items at all.
            shown.push_back({eSprite::IconItems, std::to_string(package.itemCount)});
            itemCount = 0;
        }
    }
}

/// Grants a reward, and adds what there is to show of it.
void acquire(const RewardItemRow& reward, int count, std::vector<AcquireItem>& shown) {
    if (reward.rewardItemType == eRewardItemType::Package) {
        if (const PackageItemRow* package = tableRow<PackageItemRow>(reward.packageItemId))
            addAcquirePackageItem(*package, shown);
        return;
    }
    increaseItem(reward, count);
    if (reward.rewardItemType == eRewardItemType::Gold)
        shown.push_back({eSprite::IconGold, BigIntHelper::BigIntToString(BigInt(count))});
    else
        shown.push_back({reward.spriteName, std::to_string(count)});
}

} // namespace

MsgAcquireItemMessageWindow::MsgAcquireItemMessageWindow(int rewardItemId, int itemCount, Action callback) {
    const RewardItemRow* reward = tableRow<RewardItemRow>(rewardItemId);
    // With an unknown id nothing is granted, no window opens and the callback does not run.
    if (!reward)
        return;
    UIAcquireItemMessageWindowCreateData data;
    data.lastWindowDeactive = false;
    data.desc = StringHelper::get(eString::MsgAcquireItem, StringHelper::get(reward->nameId));
    data.callback = std::move(callback);
    // Fills data.items as it grants, so it has to run before data is passed to the window.
    acquire(*reward, itemCount, data.items);
    GameUIManager::Instance().openAcquireItemMessageWindow(data);
}

} // namespace Glimmerstep
