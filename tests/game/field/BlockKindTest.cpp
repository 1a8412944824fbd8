/*
 * Checks obstacles, covers, records, count-down blocks, slime, generators and changers, one rule
 * to a test. Each test draws a board, then either settles it, hits a cell or runs a turn end, and
 * compares the drawing and the stage's created and cleared counts. Where a rule picks a colour at
 * random, the list of blocks that may drop narrows the choice until the result is known.
 */
#include "game/field/blocks/BlockTurnLimitData.h"
#include "tests/game/field/FieldTest.h"

namespace Glimmerstep {
namespace {

constexpr int kSlimeType = 26;
constexpr int kRecordType = 29;

using BlockKindTest = FieldTest;

TEST_F(BlockKindTest, ObstaclesAndCoversTakeWhatAMatchDealsThem) {
    const std::pair<BoardText, BoardText> cases[] = {
        // A match reaches through ice, which takes the hit for its block.
        {{"R+i2 R R"}, {"R+i1 . ."}},
        // A cage hides its block from matches, and breaks beside one.
        {{"G+c2 R R R R+c1"}, {"G+c1 . . . R"}},
        {{"x3 R R R s1"}, {"x2 . . . s1"}},
        {{"h1+R h2+R R h1+G"}, {". h1 . h1+G"}},
        // Covered blocks outlive the hit, and still match only once.
        {{"R+i3 x3 #", "R+i3 # #", "R+i3 # #"}, {"R+i2 x2 #", "R+i2 # #", "R+i2 # #"}},
        {{"gen R R R chg"}, {"gen . . . chg"}},
    };
    // A match hurts x3 beside it but not s1, gen or chg, and takes one layer off the floor under
    // its own blocks, so h2 becomes h1 and h1 disappears.
    for (const auto& [before, after] : cases) {
        prepare(stageOf(before));
        settle();
        EXPECT_THAT(board(), LooksLike(after));
    }
}

TEST_F(BlockKindTest, AnObstacleCountsForItsMissionOnceWhenItIsGone) {
    prepare(stageOf({"x2 x1"}));
    // Type 23 counts blocks, not their layers, so x2 and x1 make two. Breaking x2 takes two hits
    // but is cleared once, and the two hits together earn 50.
    EXPECT_EQ(stage->created[23], 2);
    hit({0, 0});
    EXPECT_EQ(stage->cleared[23], 0);
    hit({0, 0});
    EXPECT_EQ(stage->cleared[23], 1);
    EXPECT_EQ(stage->score, 50);
}

TEST_F(BlockKindTest, JellyLeavesASpecialOfAColourThatDrops) {
    // The kind of special is random, so ten fresh boards are tried. A cell count of 1 shows that
    // the jelly itself is gone.
    for (int attempt = 0; attempt < 10; ++attempt) {
        prepare(withDrops(stageOf({"J"}), "B"));
        hit({0, 0});
        EXPECT_EQ(count("B-") + count("B|") + count("B*") + count("@"), 1);
        EXPECT_EQ(cell({0, 0}).blockDatasCount(), 1);
    }
}

TEST_F(BlockKindTest, ARecordShrugsOffBlastsAndLeavesByItsExit) {
    prepare(stageOf({"rec rec", "R| R|", "exit+G G"}));
    // The first line is set off without waiting, so both columns blast before the board settles.
    // The records survive and fall, and just the left one lands on the exit.
    cell({1, 1}).doneMatching();
    hit({0, 1});
    EXPECT_THAT(board(), LooksLike({". .", ". .", "exit rec"}));
    EXPECT_EQ(stage->cleared[kRecordType], 1);
    EXPECT_EQ(field().fieldStuffBlockCount(), 1);
}

TEST_F(BlockKindTest, RecordsDropInTwoAtATimeUntilTheSupplyIsUsedUp) {
    StageSerializeData data = withDrops(stageOf({". # . # .", ". # . # ."}), "R G B");
    data.dropStuffBlocks = {{blockIdOf("rec"), 5}, {blockIdOf("rec"), 9}};
    prepare(data);
    settle();
    EXPECT_EQ(count("rec"), 2);

    // Both boards are two cells high, so replacing the cells and the row length is enough, and the
    // drops and the supply carry over.
    data.stageblocks = stageOf({".", "exit"}).stageblocks;
    data.rowCount = 1;
    prepare(data);
    for (int round = 0; round < 10; ++round) {
        settle();
        hit({0, 0});
    }
    // The expected total is 5, the amount of the first entry, not the 14 of both.
    EXPECT_EQ(stage->cleared[kRecordType], 5);
}

TEST_F(BlockKindTest, ACountDownBlockCountsToZeroUnlessItIsCovered) {
    prepare(stageOf({"R2 G2+i1"}));
    // Three turns for a count of 2 show that it stops at zero.
    for (int turn = 0; turn < 3; ++turn)
        endTurn();
    EXPECT_THAT(board(), LooksLike({"R0 G2+i1"}));
    // Only the uncovered one glows red, behind its own colour.
    runFor(0.3f);
    const auto glow = [this](Coord at) {
        return cell(at).getBlockData<BlockTurnLimitData>()->object().find("Warning")->opacity();
    };
    EXPECT_GT(glow({0, 0}), 0.3f);
    EXPECT_EQ(glow({1, 0}), 0);

    prepare(stageOf({"R2 R R"}));
    settle();
    // A matched count-down block earns 100 on top of the 60 for a row of three.
    EXPECT_EQ(stage->score, 60 + 100);
}

TEST_F(BlockKindTest, SlimeSpreadsFromTheSecondTurnOnExceptAfterItWasHurt) {
    prepare(stageOf({"S h1+R G B Y"}));
    endTurn();
    EXPECT_EQ(count("S"), 1);
    endTurn();
    endTurn();
    // The second and third turns each add one slime. It replaces the red block but leaves the
    // floor h1 under it, and the lost block counts as cleared.
    EXPECT_THAT(board(), LooksLike({"S h1+S S B Y"}));
    EXPECT_EQ(stage->cleared[1], 1);
    EXPECT_EQ(stage->created[kSlimeType], 3);

    // Being hit costs the next turn's spread: two slimes are left after that turn, and the one
    // after it makes three again.
    hit({0, 0});
    endTurn();
    EXPECT_EQ(count("S"), 2);
    endTurn();
    EXPECT_THAT(board(), LooksLike({". h1+S S S Y"}));
    EXPECT_EQ(field().divisionBlockController().getCount(), 3);
}

TEST_F(BlockKindTest, SlimeThatBlocksAColumnLetsTheBlockBesideItFallIntoTheGapAtOnce) {
    // Nothing falls into the lone warp's exit from above, and the red block above the hole keeps it from being fed
    // from the side, until the slime has taken the red block's place.
    prepare(withDrops(stageOf({"G  R      S", "G  #      x3", "x3 w1:2   x3"}), "B"));
    settle();
    endTurn();
    endTurn();
    // Slime now covers r = 1 at the top, so a green slides from the left column into the warp's
    // cell, the other green drops one cell and a B fills in above.
    EXPECT_THAT(board(), LooksLike({"B  S      S", "G  #      x3", "x3 w1:2+G x3"}));
}

TEST_F(BlockKindTest, OneGeneratorMakesSlimeEveryFewTurnsWhileThereIsNone) {
    // Walls leave each generator one neighbour and give new slime nowhere to spread, so a second S
    // could come just from a generator.
    prepare(stageOf({"gen R # G gen"}));
    endTurn();
    EXPECT_EQ(count("S"), 0);
    endTurn();
    EXPECT_EQ(count("S"), 1);
    for (int turn = 0; turn < 4; ++turn)
        endTurn();
    EXPECT_EQ(count("S"), 1);
}

TEST_F(BlockKindTest, AChangerRecoloursANeighbourAndKeepsItsKind) {
    // With R and B allowed, a red neighbour can turn into nothing but B. The count of 5 and the
    // bomb are kept, and the caged block is left alone.
    prepare(withDrops(stageOf({"chg R5 # chg R* # chg R+c1"}), "R B"));
    endTurn();
    EXPECT_THAT(board(), LooksLike({"chg B5 # chg B* # chg R+c1"}));
    EXPECT_EQ(stage->created[13] - stage->cleared[13], 1);

    // Red is the sole colour allowed here, so there is no other to change to.
    prepare(withDrops(stageOf({"chg R"}), "R"));
    endTurn();
    EXPECT_THAT(board(), LooksLike({"chg R"}));
}

TEST_F(BlockKindTest, ATurnWhoseChangerMadeAMatchSkipsTheCountDown) {
    prepare(withDrops(stageOf({"x3 x3 x3 x3 x3", "chg R B B G5"}), "R B"));
    endTurn();
    // Turning R into B completes three blues, which hurt the three x3 above them. G5 keeps its 5,
    // where a quiet turn would have made it 4.
    EXPECT_THAT(board(), LooksLike({"x3 x2 x2 x2 x3", "chg . . . G5"}));
}

} // namespace
} // namespace Glimmerstep
