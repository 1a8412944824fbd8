/*
 * Plays whole turns and checks what happens around a move: hints, the opening fill, reshuffles,
 * boosts, and the end of a stage by loss or by bonus mode. Boards are drawn as text, and prepare
 * sets one up for direct queries while load is followed by running frames. The stage object
 * records moves, score, shuffles, toasts and the result, which the tests read afterwards. Where
 * the outcome depends on chance, a test repeats itself or accepts each valid result.
 */
#include "game/data/StringHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/turn/FieldStateMachineCheckShuffle.h"
#include "tests/game/field/FieldTest.h"

namespace Glimmerstep {
namespace {

using testing::ElementsAre;

class TurnTest : public FieldTest {
public:
    /// Plenty of each colour, and no move.
    const BoardText kDeadBoard{"R O Y G", "Y G R O", "R O Y G", "Y G R O"};

    // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
    // checks on the result still run.
    void runToResult() {
        ASSERT_TRUE(runUntil([this] { return stage->result.has_value(); }, 300));
    }
};

TEST_F(TurnTest, AHintIsASwapThatTheFieldAccepts) {
    // A hint lists the blocks that will clear, not the cell they meet in: in R R G R the red at 3
    // moves to 2, giving 1, 0, 3. A block under i1 cannot be moved but still counts in a match, so
    // covered reds at 0 and 1 give a hint while a covered G at 2 gives none. A block under c1 does
    // not count. Two special blocks side by side are a hint by themselves, as in 2, 3.
    const std::pair<BoardText, std::vector<int>> cases[] = {
        {{"R R G R"}, {1, 0, 3}}, {{"R+i1 R+i1 G R"}, {1, 0, 3}},
        {{"R R J R"}, {1, 0, 3}}, {{"R* x1 G- B|"}, {2, 3}},
        {{"R R G+i1 R"}, {}},     {{"R R G R+i1"}, {}},
        {{"R R . R"}, {}},        {{"R+c1 R G R"}, {}},
        {{"R* G-+i1"}, {}},       {{"@+i1 G"}, {}},
        {{"@ rec"}, {}},
    };
    for (const auto& [drawing, cells] : cases) {
        prepare(stageOf(drawing));
        const std::vector<BlockAssistant::Hint> hints = field().blockAssistant().getAssistantResult();
        EXPECT_EQ(hints.empty() ? std::vector<int>() : hints.front().blockIndexes, cells) << drawing.front();
    }
}

TEST_F(TurnTest, ABoardWithNoMoveIsReshuffledForFree) {
    load(kDeadBoard, "R O Y G");
    runUntilCase(eCase::Ready, 200);
    // A random reshuffle may leave the board dead again, so more than one is allowed.
    EXPECT_GE(stage->shuffles, 1);
    EXPECT_EQ(stage->toasts.front(), StringHelper::get(eString::MsgNotSwap));
    EXPECT_TRUE(BlockAssistant::hasHint(field()));
    EXPECT_EQ(stage->moves, 20);
}

TEST_F(TurnTest, AStageOpensWithTheBlocksWherePainted) {
    // With a move, the empty cells wait for the first refill.
    const BoardText withMove{"R R G R", ". . . .", "B . . Y"};
    load(withMove, "R O Y G B P");
    stepFrames(30);
    EXPECT_THAT(board(), LooksLike(withMove));
    EXPECT_TRUE(field().isIn(eCase::Ready));

    // With none, they are filled around the painted blocks, with blocks that clear nothing.
    const BoardText withoutMove{"R G B R G", ". . . . .", "B R G B R", ". . . . .", "G B R G B"};
    // The fill is random, so one lucky board would prove little.
    for (int attempt = 0; attempt < 5; ++attempt) {
        load(withoutMove, "R O Y G B P");
        stepFrames(30);
        const BoardText opened = board();
        for (const int row : {0, 2, 4})
            EXPECT_EQ(opened[row], withSingleSpaces(withoutMove)[row]);
        // The 15 painted blocks and the 10 filled ones make 25, so every cell holds a plain
        // coloured block.
        EXPECT_EQ(count("R") + count("O") + count("Y") + count("G") + count("B") + count("P"), 25);
        EXPECT_FALSE(field().isAllEnableMatching());
        EXPECT_EQ(stage->score, 0);
        // The random fill may itself leave no move, in which case the field is already on its way
        // to a reshuffle.
        EXPECT_TRUE(field().isIn(eCase::Ready) || field().isIn(eCase::CheckShuffle));
    }
}

TEST_F(TurnTest, AReshuffleMovesOnlyUncoveredColouredBlocks) {
    prepare(stageOf({"R G* x1 B+i1 rec Y4 J h1+@"}));
    // The four are R, G*, Y4 and the @ that shares its cell with h1. B is held by i1, and x1, rec
    // and J take no part.
    EXPECT_EQ(field().getShuffleBlocks().size(), 4u);
    std::vector<int> moved;
    for (const int r : {0, 1, 5, 7})
        moved.push_back(cell({r, 0}).tableId());
    EXPECT_THAT(moved, testing::UnorderedElementsAre(blockIdOf("R"), blockIdOf("G*"), blockIdOf("Y4"), blockIdOf("@")));
}

TEST_F(TurnTest, TheStageIsLostWhenNoReshuffleCanHelp) {
    load({"R G B Y"});
    runToResult();
    EXPECT_EQ(stage->result, false);
    // With one block of each colour no order of them can make three alike, so the stage is lost
    // without a single try.
    EXPECT_EQ(stage->shuffles, 0);
    EXPECT_THAT(stage->toasts, ElementsAre(StringHelper::get(eString::MsgNotShuffle)));
    EXPECT_TRUE(field().isIn(eCase::GameOver));
}

TEST_F(TurnTest, ReshufflesThatFindNoMoveGiveUpAndWaitForNoToastThatFailedToOpen) {
    load(kDeadBoard);
    // Set before any time runs. The board then stays dead through each reshuffle, and no toast
    // ever closes to carry the turn on, so just the cap on tries can end it.
    stage->shufflesMove = false;
    stage->canShowToasts = false;
    runToResult();
    EXPECT_EQ(stage->result, false);
    EXPECT_EQ(stage->shuffles, FieldStateMachineCheckShuffle::kMostShufflesInARow);
}

TEST_F(TurnTest, BoostsKeepTheirColourAndTheirDistance) {
    constexpr int kLine = 1, kBomb = 2, kColourBomb = 3;
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Red is the sole colour that drops, so the line block and the bomb must both come from
        // red blocks and stay red.
        prepare(withDrops(stageOf(kDeadBoard), "R"));
        field().setBoostItem({kLine, kBomb, kColourBomb});
        EXPECT_EQ(count("R-") + count("R|"), 1);
        EXPECT_EQ(count("R*"), 1);
        EXPECT_EQ(count("@"), 1);
        for (const Block* boost : field().getSpecialCells())
            for (const Coord step : Step::All)
                EXPECT_FALSE(boost->neighbour(step) && boost->neighbour(step)->getBlockData()->isSpecial());
    }

    // The reds are a shape, and green does not drop.
    prepare(withDrops(stageOf({"R R R G"}), "R"));
    // No cell qualifies, so the boost is not placed at all, and the three reds clear as usual.
    field().setBoostItem({kLine});
    EXPECT_TRUE(field().getSpecialCells().empty());
    begin();
    EXPECT_TRUE(field().isIn(eCase::MatchAndDrop));
}

TEST_F(TurnTest, AClearedStageSkipsTheTurnEndAndSpendsItsMovesOnLineBlocks) {
    load({"G B R G5 O", "R R B Y P", "Y O P G B", "P G Y O R"}, "R O Y G B P");
    stage->targetScore = 60;
    // The swap takes one move and bonus mode spends MakeBonusBlock of them in its first round,
    // which leaves the 2 checked below.
    stage->moves = tables().getCommonIntValue(eCommon::MakeBonusBlock) + 3;
    const int movesLeft = stage->moves - 1;
    swipe({2, 3}, Down);
    runUntilCase(eCase::BonusMode);
    for (const BlockData* layer : field().getBlocks<BlockData>())
        EXPECT_NE(layer->exportBlockDataCreateData().turnLimit, 4);

    runUntilCase(eCase::MatchAndDrop);
    EXPECT_EQ(stage->moves, 2);
    runToResult();
    EXPECT_EQ(stage->result, true);
    EXPECT_EQ(stage->bonusToasts, 1);
    EXPECT_GE(stage->created[11] + stage->created[12], movesLeft);
    EXPECT_GE(stage->score, movesLeft * tables().getCommonIntValue(eCommon::BonusBlockScore));
    EXPECT_TRUE(field().getSpecialCells().empty());
}

TEST_F(TurnTest, BonusModeWithNothingToChangeEnds) {
    // None of these cells can become a line block, and a target of 0 is met from the start. Bonus
    // mode must still finish instead of waiting for a change.
    prepare(stageOf({"x3 R*+i3 rec"}));
    stage->targetScore = 0;
    settle();
    runToResult();
    EXPECT_EQ(stage->result, true);
}

} // namespace
} // namespace Glimmerstep
