/*
 * Reads the rows of clubs, gold boxes, dancers and decorations, and finds a gold box by club and
 * level or a dancer by the stage that unlocks her. The parses depend on the column order, as each
 * read consumes a cell. The lookups scan the rows one by one and keep no index.
 */
#include "game/data/tables/ClubTables.h"

#include <algorithm>

namespace Glimmerstep {

void ClubRow::parse(Cells& cells) {
    ResourceId = cells.toInt();
    ClubTexName = cells.toString();
    ClubNameIdx = cells.toInt();
    ClubDescIdx = cells.toInt();
    IsBuy = cells.toBool();
    ClubGoldBoxMaxLevel = cells.toInt();
    // Prices and gold amounts go through toBigInt, which keeps values beyond the range of an int.
    ClubPrice = cells.toBigInt();
    OpenConditionClubIdx = cells.toInt();
    resourceBgmId = cells.toInt();
    clubNumIconName = cells.toString();
}

void ClubGoldBoxRow::parse(Cells& cells) {
    ClubIdx = cells.toInt();
    Level = cells.toInt();
    MaxGold = cells.toBigInt();
    ShopTexName = cells.toString();
    Price = cells.toBigInt();
}

const ClubGoldBoxRow* ClubGoldBoxTable::findLevel(int clubId, int level) const {
    return findRow([&](const ClubGoldBoxRow& box) { return box.ClubIdx == clubId && box.Level == level; });
}

int ClubGoldBoxTable::getGoldBoxMaxLevel(int clubId) const {
    // Starting at 0 gives the result for a club without boxes; the rows of a club need not be
    // sorted by level.
    int highest = 0;
    for (const ClubGoldBoxRow& box : *this)
        if (box.ClubIdx == clubId)
            highest = std::max(highest, box.Level);
    return highest;
}

std::string ClubGoldBoxTable::getShopTexName(int clubId, int level) const {
    const ClubGoldBoxRow* box = findLevel(clubId, level);
    return box ? box->ShopTexName : "";
}

void DancerRow::parse(Cells& cells) {
    ClubIdx = cells.toInt();
    ResourceId = cells.toInt();
    DancerNameIdx = cells.toInt();
    DancerDescIdx = cells.toInt();
    ShopTexName = cells.toString();
    AcceptPrice = cells.toInt();
    CollectGold = cells.toBigInt();
    CollectGoldRate = cells.toInt();
    LevelUpPrice = cells.toBigInt();
    LevelUpPriceRate = cells.toInt();
    CollectInterval = cells.toInt();
    MaxLevel = cells.toInt();
    IsBuy = cells.toBool();
    conditionStageId = cells.toInt();
}

const DancerRow* DancerTable::getRowByStageConditionId(int stageId) const {
    // A dancer without a condition holds 0 or less, so without the stageId > 0 test a search for
    // stage 0 would return such a dancer as if that stage unlocked her.
    return findRow([&](const DancerRow& dancer) { return stageId > 0 && dancer.conditionStageId == stageId; });
}

void DecoRow::parse(Cells& cells) {
    ClubIdx = cells.toInt();
    DecoNameIdx = cells.toInt();
    ShopTexName = cells.toString();
    Rate = cells.toInt();
    BuffType = cells.toInt();
    Price = cells.toBigInt();
    IsBuy = cells.toBool();
    activeResourceId = cells.toInt();
    inactiveResourceId = cells.toInt();
    openConditionDecoId = cells.toInt();
}

} // namespace Glimmerstep
