/*
 * Feeds stage JSON to StageSerialize and checks what comes out: a stage that writes back to the
 * same text, or no stage and one error that names the file and the fault. Most tests put their
 * text in place of the resource Stage/Tiny through read, and edited makes broken copies of one
 * sound text by a single replacement. Warp layouts start as drawn boards, which are written to
 * JSON and then read back. The last two tests use the stage files that ship with the game.
 */
#include "engine/core/Resources.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/field/stage/StageSerialize.h"
#include "tests/game/field/FieldTest.h"

namespace Glimmerstep {
namespace {

class StageFileTest : public FieldTest {
public:
    // Lists two cells, the first holding block 191 and the second empty. Key order and spacing
    // matter, because one test compares the written text with this one character by character.
    const std::string kText =
        R"({"rowCount":2,"colCount":1,"filename":"Tiny","stageblocks":[{"blockBlockDatas":[{"blockTableId":191,)"
        R"("turnLimit":0,"eRot":3,"isFlip":true,"warpIdx":0}],"blockBgEmpty":false},{"blockBlockDatas":[],)"
        R"("blockBgEmpty":true}],"missionBlocks":[{"m_tableId":2,"m_type":2,"m_count":9}],"moveCount":12,)"
        R"("fieldScores":[10,20,30],"targetScore":10,"fieldLimitBlock":[{"blockTableId":1,"isEmpty":false}],)"
        R"("dropStuffBlocks":[{"blockTableId":170,"count":3}]})";

    // The override has to be in place before deserialize looks the name up. A nullopt plays the
    // part of a file that does not exist.
    static std::optional<StageSerializeData> read(std::optional<std::string> text) {
        resources().overrideText("Stage/Tiny", std::move(text));
        return StageSerialize().deserialize("Tiny");
    }

    /// Play lays every stage out on a full-width grid.
    static BoardText fullWidth(BoardText board) {
        // A row has one cell more than it has spaces, so cells must be parted by single spaces. A
        // row of two cells gains kMaxGridSide - 2 empty ones.
        for (std::string& row : board)
            while (std::ranges::count(row, ' ') < kMaxGridSide - 1)
                row += " #";
        return board;
    }

    // Replaces the first match. If the text to replace is not in kText, find gives npos and
    // replace throws std::out_of_range, so a stale edit cannot pass for a tested one.
    std::string edited(std::string_view from, std::string_view to) const {
        return std::string(kText).replace(kText.find(from), from.size(), to);
    }
};

TEST_F(StageFileTest, AStageIsWrittenAsItWasReadAndIsCentredOnItsCells) {
    const std::optional<StageSerializeData> data = read(kText);
    ASSERT_TRUE(data);
    EXPECT_EQ(Json::write(*data), kText);
    prepare(*data);
    // rowCount counts the cells along a drawn row, so a stage of 2 by 1 is drawn as one line. The
    // 3 and the f are the eRot and isFlip of the file.
    EXPECT_THAT(board(), LooksLike({"k3f #"}));
    // The empty second cell is left out of the centring. Counting it would move the first cell
    // half a cell off the origin.
    EXPECT_EQ(cell({0, 0}).position(), Vec2(0));
}

TEST_F(StageFileTest, ABadFileIsRefusedByNameAndFault) {
    // An empty fault matches every message, so "[]" need only be refused under the right file
    // name. The comma in "blockTableId":1, keeps that edit from hitting the 191 that comes earlier
    // in the text.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "no such file"},
        {"{\"rowCount\":", "its text is not JSON"},
        {"[]", ""},
        {edited(R"("moveCount":12)", R"("moveCount":"many")"), "moveCount should be a whole number"},
        {edited(R"("rowCount":2)", R"("rowCount":10)"), "outside 1 to 9"},
        {edited(R"("colCount":1)", R"("colCount":0)"), "outside 1 to 9"},
        {edited(R"("rowCount":2)", R"("rowCount":1)"), "has 1 cell, and the file lists 2"},
        {edited(R"("rowCount":2)", R"("rowCount":3)"), "has 3 cells, and the file lists 2"},
        {edited("191", "999"), "the cell at column 1, row 1 from the bottom holds the unknown block id 999"},
        {edited(R"("eRot":3)", R"("eRot":4)"), "column 1, row 1 from the bottom holds rail corner with the rotation 4"},
        {edited(R"("m_tableId":2)", R"("m_tableId":999)"), "unknown block id 999"},
        {edited(R"("m_count":9})", R"("m_count":9},{"m_tableId":2,"m_type":2,"m_count":3})"),
         "two missions count the family of orange"},
        {edited(R"("m_tableId":2,"m_type":2)", R"("m_tableId":1,"m_type":2)"),
         "the mission for red counts the family of orange, not its own"},
        {edited("170", "200"), "no collectible"},
        {edited(R"("isEmpty":false)", R"("isEmpty":true)"), "nothing may drop"},
        {edited(R"("blockTableId":1,)", R"("blockTableId":50,)"), "nothing may drop"},
    };
    // ElementsAre with a single matcher demands exactly one error for each text, so a fault
    // reported twice fails as well.
    for (const auto& [text, fault] : cases) {
        EXPECT_FALSE(read(text)) << fault;
        using testing::HasSubstr;
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::AllOf(HasSubstr("Stage/Tiny"), HasSubstr(fault))));
    }
}

TEST_F(StageFileTest, WarpsThatWouldPlayWrongAreRefused) {
    // Rows are drawn from the top. With :2 above :0 in one column a pair is refused, even across a
    // gap, while :0 above :2 is fine. Pairs can also be at fault together: in the third case one
    // column holds w1:2 over w2:0 and the other w2:2 over w1:0, so both ids are named. The fourth
    // case closes the same ring through three pairs.
    const std::pair<BoardText, std::string> cases[] = {
        {{"w1:2", "w1:0"}, "pair 1"},
        {{"w1:2", "R", "#", "w1:0"}, "pair 1"},
        {{"w1:2 w2:2", "R R", "w2:0 w1:0"}, "pairs 1, 2"},
        {{". w3:2 w1:2", "w2:2 w2:0 .", "w1:0 . w3:0"}, "pairs 1, 2, 3"},
        {{"w1:0 R w1:2 w1:2"}, "a third warp has the id 1"},
        {{"w1:0", "R", "w1:2"}, ""},
        {{"w1:2 w1:0"}, ""},
        {{"w1:0 w2:0", "w2:2 w1:2"}, ""},
        {{"w1:1 w1:3", "w1:0 R"}, "a third warp"},
    };
    for (const auto& [board, fault] : cases) {
        const bool isRead = read(Json::write(withDrops(stageOf(fullWidth(board)), "R"))).has_value();
        EXPECT_EQ(isRead, fault.empty()) << board.front();
        if (!fault.empty()) {
            EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(fault))) << board.front();
        }
    }
}

TEST_F(StageFileTest, AThirdWarpOfAnIdLeavesThePairAsItIs) {
    // The stage goes straight to the board here, since the file reader would refuse a third warp.
    // Cells 0 and 2 point at each other, and cell 3 gets a null partner.
    prepare(stageOf({"w1:0 R w1:2 w1:2"}));
    const auto partnerOf = [this](int r) -> std::optional<Coord> {
        const BlockWarpData* partner = cell({r, 0}).getBlockData<BlockWarpData>()->warpOutBlock();
        return partner ? std::optional(partner->parent()->coord()) : std::nullopt;
    };
    EXPECT_EQ(partnerOf(0), Coord({2, 0}));
    EXPECT_EQ(partnerOf(2), Coord({0, 0}));
    EXPECT_EQ(partnerOf(3), std::nullopt);
}

TEST_F(StageFileTest, AStageIsNotSavedOutsideItsFolder) {
    StageSerializeData data = read(kText).value();
    data.filename = "../Tiny";
    // Writing throws a StageError, whereas reading reports the fault and returns no stage.
    EXPECT_THAT([&] { StageSerialize::writeData(data); },
                testing::ThrowsMessage<StageError>(testing::HasSubstr("no plain file name")));
}

TEST_F(StageFileTest, EveryShippedStageIsRead) {
    for (const StageRow& row : table<StageTable>())
        EXPECT_TRUE(StageSerialize::readData(row.filename)) << row.filename;
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(StageFileTest, TheShippedScoreFileRepeatsItsStage) {
    const auto data = StageSerialize::readData("Stage1");
    const auto scores = StageSerialize::deserializeTargetScore("Stage1_Score");
    // Both optionals are dereferenced below, so the test has to stop here if either is empty.
    ASSERT_TRUE(data && scores);
    EXPECT_EQ(scores->fieldScores, data->fieldScores);
}

} // namespace
} // namespace Glimmerstep
