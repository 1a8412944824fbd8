/*
 * Lets blocks fall, slide, pass warps and ride rails on small boards and compares where they come
 * to rest. Falling is tested by settling the board, rails by running one turn end, and both share
 * a helper that plays a table of before and after drawings. The remaining tests watch a fall frame
 * by frame or freeze the clock during a slide.
 */
#include "tests/game/field/FieldTest.h"

namespace Glimmerstep {
namespace {

class GravityTest : public FieldTest {
public:
    using Cases = std::vector<std::pair<BoardText, BoardText>>;

    // The step is a pointer to a member of FieldTest, such as settle or endTurn. Each case gets a
    // new field, so nothing carries over from the one before.
    void expectAfter(void (FieldTest::*step)(), const Cases& cases) {
        for (const auto& [before, after] : cases) {
            prepare(stageOf(before));
            (this->*step)();
            EXPECT_THAT(board(), LooksLike(after)) << "from " << testing::PrintToString(before);
        }
    }
};

TEST_F(GravityTest, BlocksFallStraightWhereTheyCanAndDiagonallyWhereTheyMust) {
    // In the first case G and R fall past the two holes and keep their order, G on the floor h1
    // and R above it. In the second, x1 closes the column over the gap, so R slides in from the
    // side. A block under ice does not fall.
    expectAfter(&FieldTest::settle, {
                                        {{"R", "G", "#", "#", ".", "h1"}, {".", ".", "#", "#", "R", "h1+G"}},
                                        {{"x1 R", ". x1"}, {"x1 .", "R x1"}},
                                        // The gap's own column is open to the top.
                                        {{". R", ". x1"}, {". R", ". x1"}},
                                        {{"R+i1", "."}, {"R+i1", "."}},
                                    });
}

TEST_F(GravityTest, RefillsReachEveryCellThatHasAWayIn) {
    prepare(withDrops(stageOf({". s3 s3", ". . s3", ". . .", "s3 s3 s3", ". . ."}), "R O Y G B P"));
    settle();
    // Blocks enter at the top left and step down to the right, from {0, 4} to {1, 3} to {2, 2}.
    // The row of speakers shuts off the bottom row, which must stay empty while all other cells
    // fill.
    for (const Block* each : field().blocks())
        EXPECT_EQ(each->isEmpty(), each->coord().c == 0) << each->index();
}

TEST_F(GravityTest, AFallGathersSpeedAndKeepsIt) {
    prepare(stageOf({"R", ".", ".", ".", "."}));
    // Taken before the fall, because the block leaves this cell and cell({0, 4}) would no longer
    // lead to it.
    const BlockData& block = *cell({0, 4}).getBlockData();
    field().startFreeMatching();
    std::vector<float> steps;
    for (float y = block.position().y; block.state() != BlockData::eState::Landing; y = block.position().y) {
        stepFrames();
        // Frames in which the block has not moved are left out, so no step is zero.
        if (block.position().y < y)
            steps.push_back(y - block.position().y);
    }
    // The last step is cut short by the landing and would look like a jerk.
    steps.pop_back();
    EXPECT_GT(steps.back(), 1.5f * steps.front());
    // Each step may differ from the one before by 35 percent: after 0.10 the next must lie between
    // 0.065 and 0.135.
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], steps[i - 1], 0.35f * steps[i - 1]) << "a jerk in frame " << i;
}

TEST_F(GravityTest, WarpsCarryFallingBlocksWhileTheOtherEndHasRoom) {
    // In these cases w1:0 takes blocks in and w1:2 lets them out. In the first, R7 goes through
    // and falls one cell further, G follows and stops in the exit, and B comes down into the
    // entry.
    expectAfter(&FieldTest::settle, {
                                        {{"B # w1:2", "G # .", "w1:0+R7 # #"}, {". # w1:2+G", ". # R7", "w1:0+B # #"}},
                                        // No partner, and a partner that faces the wrong way.
                                        {{"R #", "w1:0 #", ". ."}, {". #", "w1:0+R #", ". ."}},
                                        {{"R # .", "w1:0 # w1:0"}, {". # .", "w1:0+R # w1:0"}},
                                        // Nothing falls into an exit from above.
                                        {{"R # #", "w1:2 # w1:0"}, {"R # #", "w1:2 # w1:0"}},
                                        // A ring.
                                        {{"w1:2", "R", "w1:0"}, {"w1:2", ".", "w1:0+R"}},
                                    });
}

TEST_F(GravityTest, AColumnUnderAWarpIsFedThroughItAndCopiesAreNotCountedTwice) {
    prepare(withDrops(stageOf({"rec # w1:2", "w1:0+R* # ."}), "G B"));
    settle();
    // R* passes the warp first and rec follows it into the exit. Each still counts once, although
    // both travelled through.
    EXPECT_EQ(cell({2, 1}).tableId(), blockIdOf("rec"));
    EXPECT_EQ(cell({2, 0}).tableId(), blockIdOf("R*"));
    EXPECT_EQ(field().fieldStuffBlockCount(), 1);
    EXPECT_EQ(stage->created[13], 1);
}

TEST_F(GravityTest, APauseHoldsASlideThroughAWarp) {
    prepare(stageOf({"w1:0+R # w1:2"}));
    frameTime().setScale(0);
    stepFrames();
    field().startFreeMatching();
    runFor(1);
    // After a second of paused time the slide has begun but not ended. It must then finish once
    // the clock runs again.
    EXPECT_EQ(cell({2, 0}).getBlockData()->state(), BlockData::eState::Warping);
    frameTime().setScale(1);
    runUntilSettled();
}

TEST_F(GravityTest, RailsCarryBlocksOneCellATurnWhereThereIsRoom) {
    // A chain moves when there is a free rail ahead. The obstacle x1 stays put and holds R behind
    // it, while B ahead of it still moves. On rails marked f the last block comes round to the
    // first cell. Rails that face each other move nothing.
    expectAfter(&FieldTest::endTurn, {
                                         {{">+R >+G >+B >"}, {"> >+R >+G >+B"}},
                                         {{">+R >+G >+B >+Y"}, {">+R >+G >+B >+Y"}},
                                         {{">+R >+x1 >+B >"}, {">+R >+x1 > >+B"}},
                                         {{">f >f+G"}, {">f+G >f"}},
                                         {{">+R <"}, {">+R <"}},
                                         // Full loops, anticlockwise and (mirrored) clockwise.
                                         {{"k1+R k2+G", "k0+B k3+Y"}, {"k1+G k2+Y", "k0+R k3+B"}},
                                         {{"k2f+R k3f+G", "k1f+B k0f+Y"}, {"k2f+B k3f+R", "k1f+Y k0f+G"}},
                                     });
}

TEST_F(GravityTest, RailsGoOnThroughWarps) {
    // Rail warps take in at 3 and let out at 1. In the first case G goes from w1:3 to w1:1 and Y
    // from w2:3 to w2:1, while R and B move along their rails, so four blocks shift with no free
    // cell. Without a partner G stays, even beside an empty rail. Where two want one cell, the
    // block on the rail goes first and the one across the warp waits.
    expectAfter(&FieldTest::endTurn,
                {
                    // A full ring of two chains: each exit is still occupied when its copy arrives.
                    {{">+w2:1+R >+w1:3+G # >+w1:1+B >+w2:3+Y"}, {">+w2:1+Y >+w1:3+R # >+w1:1+G >+w2:3+B"}},
                    {{">+w1:3+G >"}, {">+w1:3+G >"}},
                    // Two blocks want the same cell, and one of them waits.
                    {{">+R >+w1:1 # >+w1:3+G"}, {"> >+w1:1+R # >+w1:3+G"}},
                    // The warp leads onto a full loop, which never has room.
                    {{"k1+R k2+G # #", "k0+B k3+w1:1+Y # >+w1:3+O"}, {"k1+G k2+Y # #", "k0+R k3+w1:1+B # >+w1:3+O"}},
                });
}

} // namespace
} // namespace Glimmerstep
