/*
 * Loads the game's tables and answers questions that need a particular table, or a table together
 * with the player's progress. The String table has a load of its own, apart from the one for all
 * the others. Lookups go through the table and tableRow helpers, which ask the single manager, so
 * the tables must be loaded before the first query. Lists hold pointers to the tables' own rows,
 * not copies, and are usable only as long as those rows stay in place.
 */
#include "game/data/tables/GameTableManager.h"

#include "engine/text/Text.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/BlockTables.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/LanguageHelper.h"
#include "game/foundation/settings/GameSettings.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Glimmerstep {
namespace {

/// Every row, those whose `club` field is `clubIdx` first.
template <class Row>
std::vector<const Row*> clubFirst(int clubIdx, int Row::*club) {
    // The always-true filter collects all rows in table order. Asking for the base Table<Row> lets
    // one template serve tables that have a class of their own and those that are plain aliases.
    std::vector<const Row*> rows = table<Table<Row>>().findRows([](const Row&) { return true; });
    // A stable partition keeps the table order within both groups: for club 2, rows of clubs 1, 2,
    // 3, 2 come out as 2, 2, 1, 3.
    std::ranges::stable_partition(rows, [&](const Row* row) { return row->*club == clubIdx; });
    return rows;
}

bool isCleared(int stageId) {
    return User::Instance().userStageData().IsClearStage(stageId);
}

} // namespace

template <class GameTable>
void GameTableManager::loadTable(std::string_view name) {
    // The row type supplies the key under which the table is kept, and the name supplies the path:
    // "Block" becomes "Table/BlockTable". The IV is passed before the key.
    TableSet::load<GameTable>(GameTable::Row::kTable, fmt::format("Table/{}Table", name), GameConstants::AES_IV(),
                              GameConstants::AES_KEY());
}

void GameTableManager::loadStringTable() {
    loadTable<StringTable>("String");
    // The language is read from the settings at the moment of this call, so a later change there
    // does not reach the texts by itself.
    setTextLanguage(LanguageHelper::codeOf(GameSettings::instance().app.language));
}

void GameTableManager::load() {
    // Each line pairs a table class with the base name of its path. A new table needs its own line
    // here.
    loadTable<BlockTable>("Block");
    loadTable<StageTable>("Stage");
    loadTable<MatchRuleTable>("MatchRule");
    loadTable<ClubTable>("Club");
    loadTable<DancerTable>("Dancer");
    loadTable<DecoTable>("Deco");
    loadTable<HeartShopTable>("HeartShop");
    loadTable<ItemShopTable>("ItemShop");
    loadTable<InAppTable>("InApp");
    loadTable<ItemTable>("Item");
    loadTable<ClubGoldBoxTable>("ClubGoldBox");
    loadTable<GoldShopTable>("GoldShop");
    loadTable<MixMatchRuleTable>("MixMatchRule");
    loadTable<BlockInitTable>("BlockInit");
    loadTable<MakingRuleTable>("MakingRule");
    loadTable<DamageBlockTable>("DamageBlock");
    loadTable<BlockActionTable>("BlockAction");
    loadTable<WorldMapTable>("WorldMap");
    loadTable<BlockEffectTable>("BlockEffect");
    loadTable<BoostItemShopTable>("BoostItemShop");
    loadTable<ResourceTable>("Resource");
    loadTable<CommonTable>("Common");
    loadTable<AdsIdTable>("AdsId");
    loadTable<AdsSystemTable>("AdsSystem");
    loadTable<RewardItemTable>("RewardItem");
    loadTable<AdsMoveObjectTable>("AdsMoveObject");
    loadTable<RouletteTable>("Roulette");
    loadTable<RouletteRandOffsetTable>("RouletteRandOffset");
    loadTable<CouponTable>("Coupon");
    loadTable<MoreGamesTable>("MoreGames");
    loadTable<MoreGamesRewardTable>("MoreGamesReward");
    loadTable<PackageItemTable>("PackageItem");
    loadTable<TutorialTable>("Tutorial");
    // Set last, so a table that throws while loading leaves isLoaded() false.
    m_isLoaded = true;
}

const CommonRow& GameTableManager::commonRow(eCommon id) const {
    if (const CommonRow* row = tableRow<CommonRow>(id))
        return *row;
    // The callers return a plain value or a reference and have no way to report a missing row, so
    // it throws.
    throw std::out_of_range(fmt::format("The Common table has no row {}", static_cast<int>(id)));
}

std::string GameTableManager::getResourceFullPath(IntKey resourceId) const {
    const ResourceRow* resource = tableRow<ResourceRow>(resourceId);
    return resource ? resource->fullPath() : "";
}

std::string GameTableManager::getStageName(int id) const {
    const StageRow* stage = tableRow<StageRow>(id);
    return stage ? stage->filename : "";
}

int GameTableManager::getStageIdByName(std::string_view filename) const {
    // Walks backwards so that the last match wins: if the third and the eighth stage share a file,
    // the eighth one's id is returned.
    for (const StageRow& stage : std::views::reverse(table<StageTable>()))
        if (stage.filename == filename)
            return stage.id;
    return 0;
}

std::vector<const DancerRow*> GameTableManager::getDancerRowsByClub(int clubIdx) const {
    return table<DancerTable>().findRows([&](const DancerRow& dancer) { return dancer.ClubIdx == clubIdx; });
}

std::vector<const DecoRow*> GameTableManager::getDecoRowsByClub(int clubIdx) const {
    return table<DecoTable>().findRows([&](const DecoRow& deco) { return deco.ClubIdx == clubIdx; });
}

std::vector<const ClubRow*> GameTableManager::getSortedClubRows(int clubIdx) const {
    // Row is spelled out because id is inherited: &ClubRow::id is a pointer to a member of the
    // base, from which ClubRow could not be deduced. The other two lists name fields of the row
    // itself and need no help.
    return clubFirst<ClubRow>(clubIdx, &ClubRow::id);
}

std::vector<const DancerRow*> GameTableManager::getDancerRowsBySortedClub(int clubIdx) const {
    return clubFirst(clubIdx, &DancerRow::ClubIdx);
}

std::vector<const DecoRow*> GameTableManager::getDecoRowsBySortedClub(int clubIdx) const {
    return clubFirst(clubIdx, &DecoRow::ClubIdx);
}

int GameTableManager::getClubByDancer(int dancerIdx) const {
    // Checking with existRow first keeps an unknown dancer from being logged as an error, which
    // tableRow alone would do.
    return existRow(eTable::Dancer, dancerIdx) ? tableRow<DancerRow>(dancerIdx)->ClubIdx : 0;
}

BigInt GameTableManager::getGoldBoxMaxGold(int clubIdx, int level) const {
    const ClubGoldBoxRow* box = table<ClubGoldBoxTable>().findLevel(clubIdx, level);
    return box ? box->MaxGold : 0;
}

int GameTableManager::getRewardItemIdByType(eRewardItemType type) const {
    return table<RewardItemTable>().getIdByType(type);
}

int GameTableManager::getLatestClearDancerStageCondition() const {
    // Goes by table order, not by stage number. With conditions 0, 5, 12, 20 and stages 5 and 12
    // cleared, the backward walk skips 20 and returns 12; dancers without a condition are passed
    // over.
    for (const DancerRow& dancer : std::views::reverse(table<DancerTable>()))
        if (dancer.conditionStageId > 0 && isCleared(dancer.conditionStageId))
            return dancer.conditionStageId;
    return 0;
}

int GameTableManager::getNotClearDancerStageCondition() const {
    // The forward counterpart: in the same example it passes 0, 5 and 12 and returns 20. Once all
    // the condition stages are cleared, the result is 0.
    for (const DancerRow& dancer : table<DancerTable>())
        if (dancer.conditionStageId > 0 && !isCleared(dancer.conditionStageId))
            return dancer.conditionStageId;
    return 0;
}

} // namespace Glimmerstep
