/*
 * Runs two tours of the field, one through the turn end of a board with many kinds of block and
 * one through nine swaps that start different matches and blasts. Pictures are taken at chosen
 * moments while things move, so the tests step the time themselves before they wait for the field
 * to settle. Nothing compares the pictures; what can fail is an error on the way or a wait that
 * runs out.
 */
#include "tests/game/field/FieldTest.h"

#include <fmt/format.h>

namespace Glimmerstep {
namespace {

/// Plays every kind and every action through, so that a missing sprite, state or pool is an error. With
/// GLIMMERSTEP_SCREENSHOTS set it leaves pictures of them.
using LookTest = FieldTest;

TEST_F(LookTest, EveryKindOfBlock) {
    load({"#      R    O    Y    #     G    B    P     #", "R-     O-   Y|   G|   @     B*   P*   R*    w1:2+O",
          "R9     G3   B12  J    rec   chg  gen  S     Y", "R+i1   G+i2 B+i3 #    #     Y+c1 P+c2 O+c3  G",
          "x1     x2   x3   #    s1    s2   s3   h1+R  h2+B", "k1+R   <+G  k2+Y P    B     k2f  >    k3f   h2",
          "v+B    O    ^+P  G    #     ^    Y    v     h1", "k0+Y   >+R  k3+G B    O     k1f  <    k0f   x1",
          "w1:0+P #    B    G    G     exit+R G  exit+Y #"},
         "R O Y G B P");
    stepFrames(2);
    screenshot("kinds");
    field().setIsFirstTurnEnd(true);
    // Set directly, because endTurn() would run to the end. The six pictures fall between 0.65 s
    // and 2.4 s after this.
    field().setStateMachineCase(eCase::TurnEnd);
    for (int shot = 0; shot < 6; ++shot) {
        runFor(shot == 0 ? 0.65f : 0.35f);
        screenshot(fmt::format("turn-end-{}", shot));
    }
    runUntilCase(eCase::Ready, 120);
}

TEST_F(LookTest, EveryActionInMidFlight) {
    struct Case {
        const char* name;
        const char* row;
        // Seconds from the start of matching to the picture.
        float busiestMoment;
    };
    const Case cases[] = {
        {"match", "Y O G R G R R B P", 0.15f},        {"line", "Y O G R- G R R B P", 0.15f},
        {"bomb", "Y O G R* G R R B P", 0.17f},        {"colour", "Y O G @ B R R B P", 0.5f},
        {"line-line", "Y O G R- G| R R B P", 0.15f},  {"line-bomb", "Y O G R- G* R R B P", 0.15f},
        {"bomb-bomb", "Y O G R* G* R R B P", 0.38f},  {"colour-line", "Y O G @ G- R R B P", 1.4f},
        {"colour-colour", "Y O G @ @ R R B P", 1.0f},
    };
    // The two rows are shifted by three colours, so stacking them in turn lines up no three alike,
    // and the swap alone starts the action.
    const std::string even = "R O Y G B P R O Y";
    const std::string odd = "G B P R O Y G B P";
    for (const Case& each : cases) {
        load({odd, even, odd, even, each.row, even, odd, even, odd}, "R O Y G B P");
        // The special row is the middle one, c = 4. In the match case R at r = 3 trades places
        // with G and completes three reds.
        swipe({3, 4}, Right);
        runUntilCase(eCase::MatchAndDrop, 1);
        runFor(each.busiestMoment);
        screenshot(each.name);
        // Waits until blocks begin to drop, then four more frames, to catch the refill in motion.
        ASSERT_TRUE(runUntil([this] { return !field().blockDropping().isEmpty(); }));
        stepFrames(4);
        screenshot(fmt::format("{}-refill", each.name));
        runUntilSettled();
        runFor(1);
    }
}

} // namespace
} // namespace Glimmerstep
