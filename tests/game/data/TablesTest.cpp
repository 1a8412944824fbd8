/*
 * Puts chosen rows into the game's data tables, loads them and checks what lookups, texts and the
 * cross-table check give back. A test replaces its rows first and then loads, through
 * tables().initialize() or, where the running game is needed, startGame(). Loops that load again
 * call killGame() at the start of each round. The level formula is tested apart, without tables.
 */
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "game/data/StringHelper.h"
#include "game/data/UIStringTableApplyer.h"
#include "game/data/tables/BlockTables.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/LevelFormula.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/StageTables.h"
#include "game/data/tables/TableReferences.h"
#include "tests/support/foundation/FoundationTest.h"

#include <functional>

namespace Glimmerstep {
namespace {

using testing::ElementsAre;

class TablesTest : public FoundationTest {
protected:
    TablesTest() : FoundationTest(Start::Later) {}

    template <class Row>
    static std::vector<int> idsOf(const std::vector<const Row*>& rows) {
        std::vector<int> ids;
        ids.reserve(rows.size());
        for (const Row* row : rows)
            ids.push_back(row->id);
        return ids;
    }
};

TEST_F(TablesTest, ABadRowStopsTheLoad) {
    const std::string firstStep = "1 0 0 a 0 a 0 0 0 0 5 0 0 0";
    const std::string sameStage = "2 0 0 a 0 a 0 0 0 0 5 0 0 0";
    // Common is given a fraction and a negative value, MatchRule an offset without its second
    // number, DamageBlock a count of 3 with two ids, and Tutorial two steps that differ only in
    // id.
    const std::array<std::array<std::string, 3>, 5> cases = {{
        {"Common", "1 1.5", ""},
        {"Common", "1 -1", ""},
        {"MatchRule", "1 100 2 0,0 1", ""},
        {"DamageBlock", "1 3 51 52", ""},
        {"Tutorial", firstStep, sameStage},
    }};
    for (const auto& [name, first, second] : cases) {
        killGame();
        second.empty() ? replaceTable(name, {first}) : replaceTable(name, {first, second});
        EXPECT_ANY_THROW(tables().initialize()) << name << " " << first;
        EXPECT_FALSE(tables().isLoaded());
    }
}

TEST_F(TablesTest, ARowThatNamesARowAnotherTableLacksIsRefusedWithBothNamed) {
    const std::string club2 = "2 1002 a 202 212 0 10 8000 ";
    const std::string clubs[] = {"3 1003 a 203 213 0 10 9 2 8002 a", "4 1004 a 204 214 0 10 9 3 8003 a",
                                 "5 1005 a 205 215 0 10 9 4 8004 a", "6 1006 a 206 216 0 10 9 5 8005 a"};
    const auto clubTable = [&](const std::string& condition) {
        replaceTable("Club", {"1 1001 a 201 211 1 10 0 1 8000 a", club2 + condition + " 8001 a", clubs[0], clubs[1],
                              clubs[2], clubs[3]});
    };
    // The replacements are kept as functions so that each runs after killGame() in its own round,
    // not while this list is built.
    const std::array<std::pair<std::function<void()>, std::string>, 4> cases = {{
        {[&] { clubTable("9"); }, "ClubTable, row 2: conditionClub names row 9 of ClubTable, which is not there"},
        {[] { replaceTable("Coupon", {"1 HELLO 99 1"}); },
         "CouponTable, row 1: rewardItemId names row 99 of RewardItemTable, which is not there"},
        {[] { replaceTable("ItemShop", {"1 a 501 511 3 9000 0 7"}); },
         "ItemShopTable, row 1: itemType names row 7 of ItemTable, which is not there"},
        {[] { replaceTable("Deco", {"2 9 0 a 1 0 1 0 0 0 0"}); },
         "DecoTable, row 2: clubId names row 9 of ClubTable, which is not there"},
    }};
    for (const auto& [replace, refusal] : cases) {
        killGame();
        replace();
        // A reference to an absent row does not stop the load; the separate check afterwards
        // throws, and its whole message must match.
        tables().initialize();
        EXPECT_THAT([] { checkTableReferences(tables()); }, testing::ThrowsMessage<std::runtime_error>(refusal));
    }

    // No condition club at all is no reference.
    killGame();
    clubTable("0");
    tables().initialize();
    EXPECT_NO_THROW(checkTableReferences(tables()));
}

TEST_F(TablesTest, RowsOfVaryingLengthAndOddValuesAreReadAsMeant) {
    replaceTable("MatchRule", {"1 100 3 0,0 1,0 2,-1,9"});
    replaceTable("DamageBlock", {"1 2 51 52"});
    replaceTable("MakingRule", {"1 11 1,2 7 5"});
    replaceTable("BlockInit", {"1 0 0 0 2 1 0 0 1"});
    replaceTable("PackageItem", {"1 3 5 10 3 2 0"});
    replaceTable("MoreGames", {"1 a 0 4 60 2 g a"});
    tables().initialize();

    EXPECT_EQ(tableRow<MatchRuleRow>(1)->blockOffsets.back().row, 2);
    EXPECT_EQ(tableRow<MatchRuleRow>(1)->blockOffsets.back().col, -1);
    EXPECT_THAT(table<MatchRuleTable>().getIdsByMatchCount(3), ElementsAre(1));

    const DamageBlockRow& damage = *tableRow<DamageBlockRow>(1);
    // Hp counts from 1: with two ids, hp 2 gives the second, 52, while 0 and 3 fall outside the
    // list and give 0.
    EXPECT_THAT((std::array{damage.getBlockIdByHp(0), damage.getBlockIdByHp(2), damage.getBlockIdByHp(3)}),
                ElementsAre(0, 52, 0));

    EXPECT_EQ(tableRow<MakingRuleRow>(1)->swapDir, eSwapDir::None);
    EXPECT_FALSE(tableRow<BlockInitRow>(1)->isGravity);
    EXPECT_TRUE(tableRow<BlockInitRow>(1)->isUsePenetrateMatch);
    EXPECT_EQ(tableRow<PackageItemRow>(1)->contents.size(), 2u);
    EXPECT_EQ(tableRow<PackageItemRow>(1)->itemCount, 1);
    EXPECT_EQ(tableRow<MoreGamesRow>(1)->gameType, eMoreGame::None);
    EXPECT_EQ(tableRow<MoreGamesRow>(1)->coolTime, 60);
}

TEST_F(TablesTest, StagesAreFoundByFileAndByPage) {
    replaceTable("Stage", {"1 0 a a 0 0 0 0 0", "90 1 b b 0 0 0 0 0", "2 0 b b 3 0 5 1 2", "3 0 c c 0 0 0 0 0"});
    replaceTable("WorldMap", {"1 0 1 1", "2 0 1 2", "3 0 1 2"});
    tables().initialize();

    // Stage 90 also carries the name b and comes first, but the 1 in its second column keeps it
    // out of both the highest stage and the search by name.
    EXPECT_EQ(table<StageTable>().maxStage(), 3);
    EXPECT_EQ(tables().getStageIdByName("b"), 2);
    EXPECT_EQ(tableRow<StageRow>(2)->itemLimit(eItem::Shuffle), 5);
    EXPECT_EQ(table<WorldMapTable>().getMapIdByStage(2), 2);
    EXPECT_EQ(table<WorldMapTable>().getMapIdByStage(4), 3);
    // Stages 2 and 4 have a map but 3 has none, so the lookup gives 0 and reports an error instead
    // of throwing.
    EXPECT_EQ(table<WorldMapTable>().getMapIdByStage(3), 0);
    expectError("Not found stage : 3");
}

TEST_F(TablesTest, LookupsKeepTheFileOrderAndMatchExactly) {
    replaceTable("RewardItem", {"1 a 0 3 1 2", "2 a 0 3 1 0", "3 a 0 6 0 2"});
    replaceTable("Coupon", {"1 HELLO 1 1"});
    replaceTable("Roulette", {"1 1 1 1.5", "2 1 1 0.5"});
    tables().initialize();

    // The club asked for moves to the front and the others keep their file order. Roulette rows
    // run from the lowest probability up, so 0.5 precedes 1.5.
    EXPECT_THAT(idsOf(tables().getSortedClubRows(3)), ElementsAre(3, 1, 2, 4, 5, 6));
    EXPECT_THAT(idsOf(table<RouletteTable>().sortedByProbability()), ElementsAre(2, 1));
    // Rows 1 and 2 differ only in the last column, yet the answer is 2: that column has to match
    // as well, and the first row of the right type is not enough.
    EXPECT_EQ(table<RewardItemTable>().getIdByType(eRewardItemType::Item, eItem::Hammer), 2);
    EXPECT_EQ(table<RewardItemTable>().getIdByType(eRewardItemType::Package, ePackeageItemType::PackageSet), 3);
    EXPECT_EQ(tables().getRewardItemIdByType(eRewardItemType::Item), 0);
    EXPECT_NE(table<CouponTable>().tryGetRow("HELLO"), nullptr);
    EXPECT_EQ(table<CouponTable>().tryGetRow("hello"), nullptr);
}

TEST_F(TablesTest, TheDeviceLanguagePicksTheColumn) {
    // Each cell of the row below holds its column's name, so the text shows which column was
    // picked. The region is ignored for fr_CA but decides between cn and tw for zh. German gets en
    // although the row has a de cell.
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR", "kr"}, {"ja", "jp"},    {"zh_CN", "cn"}, {"zh_TW", "tw"}, {"vi_VN", "vn"}, {"th_TH", "th"},
        {"ru_RU", "ru"}, {"id_ID", "id"}, {"fr_CA", "fr"}, {"de_DE", "en"}, {"sv_SE", "en"}};
    for (const auto& [locale, text] : cases) {
        testPlatform.device().locale = locale;
        killGame();
        replaceTable("String", {"3 kr en jp cn tw vn th ru id fr es pt de tr"});
        startGame();
        EXPECT_EQ(StringHelper::get(eString::Gold), text) << locale;
    }
}

TEST_F(TablesTest, TextsAreFilledInAndNeverFail) {
    replaceTable("String", {"3 - gold", "10 - no_{0}", "12 - \\nshop?", "20 - {1}/{0}"});
    startGame();
    Object& label = world().create("Label");
    label.add<Text>();
    label.add<UIStringTableApplyer>(eString::Gold);
    stepFrames();

    EXPECT_EQ(textOf("Label"), "gold");
    // Text 10 takes the text of Gold at {0} and text 12 follows it, with its written backslash and
    // n turned into a line break.
    EXPECT_EQ(StringHelper::getGoShopByEnoughGold(), "no_gold\nshop?");
    EXPECT_EQ(StringHelper::get(20, BigInt(7), "x"), "x/7");
    // With one argument {1} cannot be filled, so the raw text comes back and an error is reported.
    // An unknown id gives its own number as text.
    EXPECT_EQ(StringHelper::get(20, 7), "{1}/{0}");
    expectError("String 20 cannot be filled in");
    EXPECT_EQ(StringHelper::get(96), "96");
    expectError("96 is not found");
}

TEST(LevelFormulaTest, GrowthIsLinearOrCompoundAndCut) {
    // Whole-number growth adds the step level - 1 times: 100 + 3 * 25 = 175. Level 0 gives the
    // base and does not drop below it.
    EXPECT_EQ(LevelFormula::CalcLevelToValue(4, 25, BigInt(100)), 175);
    EXPECT_EQ(LevelFormula::CalcLevelToValue(0, 25, BigInt(100)), 100);
    // The step fits an int but 1 + 2 * 2'000'000'000 does not, so the sum must be done in the
    // wider type.
    EXPECT_EQ(LevelFormula::CalcLevelToValue(3, 2'000'000'000, BigInt(1)), 4'000'000'001);
    // A float rate compounds once per level, not level - 1 times: 100 * 1.15 * 1.15 = 132.25, cut
    // to 132.
    EXPECT_EQ(LevelFormula::CalcLevelToValue(2, 0.15f, 100), 132);
    EXPECT_EQ(LevelFormula::CalcLevelToValue(2, 0.15f, BigInt(100)), 132);
}

} // namespace

} // namespace Glimmerstep
