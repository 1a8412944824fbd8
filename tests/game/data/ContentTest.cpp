/*
 * Reads the shipped tables and checks that they fit together and fit the code. Most tests follow
 * ids from one table into another through EXPECT_REFERS, which walks all rows of a type and looks
 * each id up in the target table; lists of ids are walked by hand. The others check rules that the
 * rows have to keep as a whole, such as the stars that dancers cost or the placeholders in each
 * language. Failures are expectations and not assertions, so one run reports every bad row it
 * reaches.
 */
#include "engine/scene/Sorting.h"
#include "engine/text/Text.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/StageTables.h"
#include "game/data/tables/TableReferences.h"
#include "game/foundation/settings/GameSettings.h"
#include "tests/support/foundation/ContentReferences.h"
#include "tests/support/foundation/FoundationTest.h"

#include <numeric>
#include <regex>

namespace Glimmerstep {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

/// The shipped tables, read by the game's own loader.
using ContentTest = FoundationTest;

// Required checks the column in each row, so 0 has to name a row as well. Optional skips values of
// 0 or less, which stand for no reference.
enum class Reference { Required, Optional };
using enum Reference;

// The message names the column, the row that holds the id and the id that was not found, which is
// enough to find the cell.
void expectRow(eTable target, IntKey id, const TableRow& from, const char* column) {
    EXPECT_TRUE(tables().existRow(target, id)) << column << " of row " << from.id << " names row " << id.value();
}

// Column is a pointer to a data member, so one function serves all columns that hold a single id.
// The cast also lets enum columns be compared with 0.
template <class Row, class Column>
void expectRows(eTable target, Reference reference, Column column, const char* name) {
    for (const Row& row : table<Table<Row>>())
        if (reference == Required || static_cast<int>(row.*column) > 0)
            expectRow(target, row.*column, row, name);
}

// Builds the label from the arguments, so EXPECT_REFERS(BlockRow, blockInitId, BlockInit,
// Required) reports "BlockRow::blockInitId".
#define EXPECT_REFERS(Row, column, target, reference)                                                                  \
    expectRows<Row>(eTable::target, reference, &Row::column, #Row "::" #column)

// oneTo(3) gives 1, 2, 3 and oneTo(0) an empty list. A negative number must not be passed, since
// it would turn into a huge size.
std::vector<int> oneTo(int last) {
    std::vector<int> ids(last);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

TEST_F(ContentTest, TheBlockTablesReferToRowsThatExist) {
    EXPECT_REFERS(BlockRow, blockInitId, BlockInit, Required);
    EXPECT_REFERS(BlockRow, blockActionId, BlockAction, Optional);
    EXPECT_REFERS(BlockRow, damageSpriteId, DamageBlock, Optional);
    EXPECT_REFERS(BlockRow, matchEffectId, BlockEffect, Optional);
    EXPECT_REFERS(BlockRow, makeSoundId, Resource, Optional);
    EXPECT_REFERS(BlockRow, matchSoundId, Resource, Optional);
    EXPECT_REFERS(BlockRow, endSoundId, Resource, Optional);
    EXPECT_REFERS(BlockActionRow, effectId, BlockEffect, Optional);
    EXPECT_REFERS(MixMatchRuleRow, blockActionId, BlockAction, Required);
    EXPECT_REFERS(MakingRuleRow, createBlockId, Block, Required);
    // The column holds a list, which a pointer to a single id cannot walk. Each entry has to
    // exist; a 0 is not passed over here.
    for (const MakingRuleRow& rule : table<MakingRuleTable>())
        for (const int shape : rule.matchRuleIds)
            expectRow(eTable::MatchRule, shape, rule, "MakingRuleRow::matchRuleIds");
    for (const DamageBlockRow& damage : table<DamageBlockTable>())
        for (const int block : damage.damageIds)
            expectRow(eTable::Block, block, damage, "DamageBlockRow::damageIds");
}

TEST_F(ContentTest, TheClubTablesReferToRowsThatExist) {
    EXPECT_REFERS(ClubRow, ResourceId, Resource, Required);
    EXPECT_REFERS(ClubRow, resourceBgmId, Resource, Required);
    EXPECT_REFERS(ClubRow, ClubNameIdx, String, Required);
    EXPECT_REFERS(ClubRow, ClubDescIdx, String, Required);
    // Required for the first club as well, so a club without a condition of its own still has to
    // name an existing one.
    EXPECT_REFERS(ClubRow, OpenConditionClubIdx, Club, Required);
    EXPECT_REFERS(ClubGoldBoxRow, ClubIdx, Club, Required);
    EXPECT_REFERS(DancerRow, ClubIdx, Club, Required);
    EXPECT_REFERS(DancerRow, ResourceId, Resource, Required);
    EXPECT_REFERS(DancerRow, DancerNameIdx, String, Required);
    EXPECT_REFERS(DancerRow, DancerDescIdx, String, Required);
    // A dancer without a stage has to be owned from the start, which the star test below checks.
    EXPECT_REFERS(DancerRow, conditionStageId, Stage, Optional);
    EXPECT_REFERS(DecoRow, ClubIdx, Club, Required);
    EXPECT_REFERS(DecoRow, DecoNameIdx, String, Required);
    EXPECT_REFERS(DecoRow, activeResourceId, Resource, Required);
    EXPECT_REFERS(DecoRow, inactiveResourceId, Resource, Required);
    EXPECT_REFERS(DecoRow, openConditionDecoId, Deco, Optional);
}

TEST_F(ContentTest, TheShopAndRewardTablesReferToRowsThatExist) {
    // An offer without a product is one paid for by watching an ad; the offer test below holds the
    // price type to that.
    EXPECT_REFERS(GoldShopRow, InAppId, InApp, Optional);
    EXPECT_REFERS(ItemShopRow, nameId, String, Required);
    EXPECT_REFERS(ItemShopRow, descId, String, Required);
    EXPECT_REFERS(ItemShopRow, ItemType, Item, Required);
    EXPECT_REFERS(InAppRow, RewardItemId, RewardItem, Optional);
    EXPECT_REFERS(RewardItemRow, nameId, String, Required);
    // Both columns may be empty, as in a reward that is neither an item nor a package.
    EXPECT_REFERS(RewardItemRow, itemId, Item, Optional);
    EXPECT_REFERS(RewardItemRow, packageItemId, PackageItem, Optional);
    EXPECT_REFERS(RouletteRow, rewardItemId, RewardItem, Required);
    EXPECT_REFERS(AdsMoveObjectRow, rewardItemId, RewardItem, Required);
    EXPECT_REFERS(MoreGamesRewardRow, rewardItemId, RewardItem, Required);
    EXPECT_REFERS(CouponRow, rewardItemId, RewardItem, Required);
    EXPECT_REFERS(AdsSystemRow, rewardItemId, RewardItem, Optional);
    for (const PackageItemRow& package : table<PackageItemTable>())
        for (const PackageItemRow::Content& content : package.contents)
            expectRow(eTable::RewardItem, content.rewardItemId, package, "PackageItemRow::contents");
}

TEST_F(ContentTest, TheItemAndTutorialTablesReferToRowsThatExist) {
    EXPECT_REFERS(ItemRow, nameId, String, Required);
    EXPECT_REFERS(ItemRow, descId, String, Required);
    EXPECT_REFERS(ItemRow, resourceId, Resource, Required);
    EXPECT_REFERS(ItemRow, adsSystemId, AdsSystem, Required);
    EXPECT_REFERS(TutorialRow, resId, Resource, Required);
    EXPECT_REFERS(TutorialRow, subjectId, String, Optional);
    EXPECT_REFERS(TutorialRow, descId, String, Optional);
    EXPECT_REFERS(TutorialRow, stageId, Stage, Optional);
    EXPECT_REFERS(TutorialRow, nextId, Tutorial, Optional);
    // Sorting layers are named by text and belong to the engine, so they are looked up there and
    // not in a table.
    for (const TutorialRow& step : table<TutorialTable>())
        EXPECT_TRUE(sortingLayerNamed(step.objPanelsortingLayerName)) << "tutorial " << step.id;
}

TEST_F(ContentTest, TheStartFindsNoRowThatNamesAMissingOne) {
    // The game's own check reports a bad reference by throwing. This holds the shipped tables to
    // it, beside the column lists above.
    EXPECT_NO_THROW(checkTableReferences(tables()));
}

TEST_F(ContentTest, TheRowsThatTheCodeNamesExist) {
    // Changes with each table that is added or removed.
    EXPECT_EQ(tables().tableCount(), 34);
    // Equal lists mean that the ids run from 1 to the named enumerator without a gap. A row added
    // behind it fails here until the last enumerator is updated.
    EXPECT_EQ(table<CommonTable>().getSortIds(), oneTo(static_cast<int>(eCommon::FaceBookLoginBonus)));
    EXPECT_EQ(table<AdsSystemTable>().getSortIds(), oneTo(static_cast<int>(eAdsSystem::Pause)));
    EXPECT_EQ(table<ItemTable>().getIds(), oneTo(kItems.size()));
    EXPECT_EQ(table<RouletteTable>().getIds(), oneTo(8));
    // Only the products that the code names have to be there; the table may hold more.
    EXPECT_THAT(table<InAppTable>().getIds(),
                IsSupersetOf({InAppRow::kNoAds, InAppRow::kStarPack, InAppRow::kPackageSet, InAppRow::kItemPackage}));
    EXPECT_THAT(table<TutorialTable>().getIds(), IsSupersetOf({1, 2, 3, 4, 8, 9, 10}));
    // An id of 0 or less would mean that no reward of this type was found.
    for (const auto type : {eRewardItemType::Gold, eRewardItemType::Heart, eRewardItemType::Star})
        EXPECT_GT(tables().getRewardItemIdByType(type), 0);
}

TEST_F(ContentTest, EveryStageIsOnTheMapOnceAndOffersBoosts) {
    std::vector<int> onTheMap;
    for (const WorldMapRow& page : table<WorldMapTable>())
        onTheMap.insert(onTheMap.end(), page.stageIds.begin(), page.stageIds.end());
    // The pages are joined in table order and compared as a list, so stages must also be in rising
    // order. Pages with 1, 2 and 2, 3 would give 1, 2, 2, 3 and fail.
    EXPECT_EQ(onTheMap, oneTo(table<StageTable>().maxStage()));
    EXPECT_THAT(table<StageTable>().getIds(), IsSupersetOf(onTheMap));
    EXPECT_THAT(table<BoostItemShopTable>().getIds(), IsSupersetOf(onTheMap));
}

TEST_F(ContentTest, TwoStarsAStagePayForEachDancerAsItUnlocks) {
    int starsSpent = 0;
    for (const DancerRow& dancer : table<DancerTable>()) {
        // Sums the prices in table order, so each dancer has to be affordable together with all
        // those before it.
        starsSpent += dancer.AcceptPrice;
        EXPECT_TRUE(dancer.IsBuy || dancer.conditionStageId > 0) << "dancer " << dancer.id;
        // Prices of 2 and 3 at stages 1 and 3 pass, as 2 <= 2 and 5 <= 6. A dancer without a stage
        // has a limit of 0, so it has to be free and stand before any that cost stars.
        EXPECT_LE(starsSpent, 2 * dancer.conditionStageId) << "dancer " << dancer.id;
        EXPECT_EQ(dancer.CollectInterval, 5) << "dancer " << dancer.id;
    }
}

TEST_F(ContentTest, EveryGoldBoxGrowsWithEveryLevel) {
    // Each level is compared with the one below, level 1 with level 0. The minimum of 1 keeps a
    // club without box levels from passing unchecked.
    for (const ClubRow& club : table<ClubTable>())
        for (const int level : oneTo(std::max(1, table<ClubGoldBoxTable>().getGoldBoxMaxLevel(club.id))))
            EXPECT_GT(tables().getGoldBoxMaxGold(club.id, level), tables().getGoldBoxMaxGold(club.id, level - 1))
                << "club " << club.id << ", level " << level;
}

TEST_F(ContentTest, EveryOfferCanBeTaken) {
    // Checked in both directions: an ad offer costs nothing, and an offer that costs nothing is an
    // ad offer.
    for (const HeartShopRow& offer : table<HeartShopTable>())
        EXPECT_EQ(offer.PriceType == ePriceType::Ads, offer.Price == 0) << "heart offer " << offer.id;
    for (const ItemShopRow& offer : table<ItemShopTable>())
        EXPECT_EQ(offer.PriceType, ePriceType::Gold) << "item offer " << offer.id;
    for (const GoldShopRow& offer : table<GoldShopTable>())
        EXPECT_EQ(offer.PriceType, offer.InAppId > 0 ? ePriceType::InApp : ePriceType::Ads)
            << "gold offer " << offer.id;
    // The pattern has to match the whole code, so a small letter, a space or an empty code fails.
    for (const CouponRow& coupon : table<CouponTable>())
        EXPECT_THAT(coupon.coupon, testing::MatchesRegex("[A-Z0-9]+"));
}

TEST_F(ContentTest, EveryLanguageKeepsThePlaceholdersAndCanBeDrawn) {
    const auto placeholdersIn = [this](eLanguage language) {
        // Also matches a brace that is never closed and a closing one that stands alone. A text
        // with "{0" then yields a different entry from "{0}", and the broken placeholder shows up
        // in the comparison.
        const std::regex placeholder(R"(\{[^}]*\}?|\})");
        killGame();
        GameSettings::instance().app.language = language;
        tables().loadStringTable();
        // A set of row id and placeholder, so a translation may change the order or repeat one:
        // "{1} of {0}" equals "{0} of {1}".
        std::set<std::pair<int, std::string>> found;
        for (const StringRow& row : table<StringTable>()) {
            // Emptiness is tested separately, since a text without characters has no glyph that
            // could be missing.
            EXPECT_TRUE(!row.text.empty() && hasGlyphsFor(row.text)) << row.id << ": " << row.text;
            for (std::sregex_iterator it(row.text.begin(), row.text.end(), placeholder), end; it != end; ++it)
                found.emplace(row.id, it->str());
        }
        return found;
    };
    const auto english = placeholdersIn(eLanguage::En);
    // The index is cast to the language, so kLanguageNames has to list the names in the order of
    // the enum.
    for (std::size_t language = 0; language < kLanguageNames.size(); ++language)
        EXPECT_EQ(placeholdersIn(static_cast<eLanguage>(language)), english) << kLanguageNames[language];
}

TEST_F(ContentTest, EverySoundExists) {
    // Only the sounds are filled in, so the other kinds of content are left out of this search.
    EXPECT_THAT(missingContent({.sounds = ContentReferences::collect().sounds}), IsEmpty());
}

} // namespace

} // namespace Glimmerstep
