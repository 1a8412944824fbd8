#include "game/data/tables/BlockTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/play/PlayDataController.h"
#include "tests/support/foundation/FoundationTest.h"

namespace Glimmerstep {
namespace {

using PlayDataTest = FoundationTest;

TEST_F(PlayDataTest, AReachedGoalStaysReachedUnlessTheFieldMayAddBlocksOfItsKind) {
    // A kind that the field adds during play starts at 0, as every counted kind does, but may come back.
    const std::pair<int, bool> kindsAndLasting[] = {
        {1, true},    // red, counted down from its goal
        {170, true},  // a record, the same
        {101, true},  // ice, which only comes with the stage
        {121, true},  // a crate
        {41, true},   // a count-down, which a changer only swaps for another
        {150, false}, // slime, which spreads
        {31, false},  // a bomb, which matches make
    };
    for (const auto& [blockId, isLasting] : kindsAndLasting) {
        const BlockRow& row = *tableRow<BlockRow>(blockId);
        StageSerializeData stage;
        stage.missionBlocks = {{blockId, row.type, 1}};
        PlayDataController data;
        data.deserialize(stage);
        data.decreaseMissionBlock(row.type);
        ASSERT_TRUE(data.isClearStage()) << blockId;
        EXPECT_EQ(data.isClearStageForGood(), isLasting) << blockId;
    }

    StageSerializeData scored;
    scored.targetScore = 100;
    PlayDataController data;
    data.deserialize(scored);
    EXPECT_FALSE(data.isClearStageForGood());
    data.increasePlayScore(100);
    EXPECT_TRUE(data.isClearStageForGood());
}

TEST_F(PlayDataTest, AMissionWhoseBlockHasNoRowIsLoggedAndLeftOut) {
    const BlockRow& red = *tableRow<BlockRow>(1);
    StageSerializeData stage;
    stage.missionBlocks = {{9999, red.type + 1, 3}, {1, red.type, 2}};
    PlayDataController data;
    data.deserialize(stage);
    expectError("Failed BlockTable getRow(), 9999 is not found");
    ASSERT_EQ(data.missionBlocks().size(), 1U);
    EXPECT_EQ(data.missionBlocks()[0].m_tableId, 1);
    data.decreaseMissionBlock(red.type);
    data.decreaseMissionBlock(red.type);
    EXPECT_TRUE(data.isClearStage());
}

} // namespace
} // namespace Glimmerstep
