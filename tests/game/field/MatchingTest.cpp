/*
 * Checks what matches are worth and what they leave behind. Swaps and settled boards form rows,
 * columns and corners, and the score, combo and bear count of the fake stage are compared with
 * sums written out by shape.
 */
#include "tests/game/field/FieldTest.h"

namespace Glimmerstep {
namespace {

using MatchingTest = FieldTest;

TEST_F(MatchingTest, EachShapeScoresAndLeavesItsSpecialWhereItWasSwapped) {
    struct Case {
        BoardText before;
        Coord from, step;
        BoardText after;
        int score;
    };
    // Four in a line earn 120, a corner or T of five 200 and a line of five 300. In the first case
    // R drops between the other reds, and R| is left at {2, 0}, the cell the drag ended on.
    const Case cases[] = {
        {{"G B R G", "R R B R"}, {2, 1}, Down, {". . B .", "G B R| G"}, 120},
        {{"R #", "R #", "B R", "R G"}, {1, 1}, Left, {". #", ". #", ". B", "R- G"}, 120},
        {{"# R # #", "# R # #", "R B R R"}, {0, 0}, Right, {"# . # #", "# . # #", "B R* . ."}, 200},
        {{"# R #", "# R #", "R B R", "# R #"}, {1, 0}, Up, {"# . #", "# . #", ". R* .", "# B #"}, 200},
        {{"# # R # #", "R R B R R"}, {2, 1}, Down, {"# # B # #", ". . @ . ."}, 300},
    };
    for (const Case& each : cases) {
        load(each.before);
        play(each.from, each.step);
        EXPECT_THAT(board(), LooksLike(each.after));
        EXPECT_EQ(stage->score, each.score);
    }
}

TEST_F(MatchingTest, EveryShapeOfATurnScoresMoreThanTheOneBefore) {
    load({"Y # #", //
          "G G R", //
          "R R G", //
          "B Y Y"});
    // One drag completes a green and a red row together, yet the second counts double, 60 and then
    // 120.
    play({2, 2}, Down);
    EXPECT_EQ(stage->score, 60 + 120);

    load({"# G G R", //
          "G R R B"});
    // The reds clear first, then two greens fall beside the third.
    play({3, 1}, Down);
    EXPECT_EQ(stage->longestCombo, 2);
    EXPECT_EQ(count("G"), 0);
}

TEST_F(MatchingTest, AShapeThatFallsIntoPlaceEarnsOneSpecial) {
    prepare(stageOf({". R . .", "R . R R"}));
    settle();
    EXPECT_EQ(count("R-") + count("R|"), 1);
    EXPECT_EQ(count("R"), 0);
}

TEST_F(MatchingTest, ALongComboEarnsTheBear) {
    prepare(stageOf({"R R R", "G G G", "B B B"}));
    field().startFreeMatching(false);
    runUntilSettled();
    EXPECT_EQ(stage->score, 60 + 120 + 180);
    // Three shapes reach the fake stage's lowest combo count of 3.
    EXPECT_EQ(stage->bears, 1);
}

TEST_F(MatchingTest, ACascadeOfOneColourEnds) {
    // Each refill is red and matches again, so the field itself must end the cascade.
    prepare(withDrops(stageOf(BoardText(5, "R R R R R")), "R"));
    field().startFreeMatching();
    EXPECT_TRUE(runUntil([this] { return !field().isIn(eCase::MatchAndDrop); }, 600));
}

} // namespace
} // namespace Glimmerstep
