/*
 * Sets single blocks and pairs off on small hand-drawn boards and compares what is left with a
 * drawing. Drawings run from the top row down, while a Coord counts c from the bottom, so {3, 3}
 * is the middle of a seven by seven board. Speakers serve as a film for blast patterns, because
 * their remaining hit points show how often each cell was struck. Scores, counts and pools are
 * read from the fake stage and the field once the board has settled.
 */
#include "engine/draw/ParticleSystem.h"
#include "game/field/effects/BlockEffect.h"
#include "game/field/effects/CameraShake.h"
#include "game/foundation/pools/GamePoolManager.h"
#include "tests/game/field/FieldTest.h"

namespace Glimmerstep {
namespace {

class ActionTest : public FieldTest {
public:
    /// Seven by seven speakers, which stay where they are and take three hits, with these two in the middle.
    void loadAmongSpeakers(const std::string& left, const std::string& middle) {
        // Row 3 from the top of seven is also c = 3, so left stands at {2, 3} and middle at {3,
        // 3}.
        BoardText board(7, "s3 s3 s3 s3 s3 s3 s3");
        board[3] = "s3 s3 " + left + " " + middle + " s3 s3 s3";
        prepare(stageOf(board));
    }

    /// How many hits each speaker has taken; '.' where there is none.
    BoardText hits() {
        BoardText rows;
        for (int c = 6; c >= 0; --c) {
            std::string& row = rows.emplace_back();
            // The digit is the hits taken, not those left: a speaker with 1 of its 3 points gives
            // '3' - 1 = '2'.
            for (int r = 0; r < 7; ++r)
                row += cell({r, c}).isEmpty() ? '.' : char('3' - cell({r, c}).getBlockData()->hp());
        }
        return rows;
    }
};

TEST_F(ActionTest, ASpecialHitsItsPattern) {
    const std::pair<const char*, BoardText> cases[] = {
        {"R-", {"0000000", "0000000", "0000000", "111.111", "0000000", "0000000", "0000000"}},
        {"R|", {"0001000", "0001000", "0001000", "000.000", "0001000", "0001000", "0001000"}},
        {"R*", {"0000000", "0000000", "0011100", "001.100", "0011100", "0000000", "0000000"}},
    };
    for (const auto& [special, pattern] : cases) {
        loadAmongSpeakers("s3", special);
        hit({3, 3});
        EXPECT_EQ(hits(), pattern) << special;
    }
}

TEST_F(ActionTest, AMixHitsItsPatternAroundWhereTheDragEnded) {
    // The drag runs from {2, 3} to {3, 3}, so patterns centre on the fourth column and both
    // swapped cells end up empty. A bomb with a line clears three rows and three columns, and
    // where they cross a speaker takes 2 hits.
    const std::tuple<const char*, const char*, BoardText> cases[] = {
        {"R-", "G-", {"0001000", "0001000", "0001000", "11..111", "0001000", "0001000", "0001000"}},
        {"R*", "G|", {"0011100", "0011100", "1122211", "11..211", "1122211", "0011100", "0011100"}},
        {"R*", "G*", {"0000000", "0111110", "0111110", "01..110", "0111110", "0111110", "0000000"}},
        {"@", "@", {"1111111", "1111111", "1111111", "11..111", "1111111", "1111111", "1111111"}},
    };
    for (const auto& [left, middle, pattern] : cases) {
        loadAmongSpeakers(left, middle);
        begin();
        play({2, 3}, Right);
        EXPECT_EQ(hits(), pattern) << left << middle;
        EXPECT_EQ(stage->moves, 19);
        EXPECT_EQ(field().blockActionMgr().actionCount(), 0);
    }
}

TEST_F(ActionTest, ALinesCellsScoreTwiceAndItSetsOffOtherSpecials) {
    prepare(stageOf({"Y  # O", //
                     "R- G B|"}));
    hit({0, 0});
    EXPECT_THAT(board(), LooksLike({". # .", "Y . ."}));
    // The bomb-free part of the sum is R- itself at 60. Its row then doubles G to 40 and B| to
    // 120, and the column of B| doubles O to 40, which makes 260.
    EXPECT_EQ(stage->score, 60 + 2 * 20 + 2 * 60 + 2 * 20);
}

TEST_F(ActionTest, AColourBombTakesTheColourItIsSwappedWith) {
    // Either block of the pair may be dragged. All greens are hit: the iced one just loses its
    // ice, and G* takes R and Y beside it, so B and the freed G remain.
    for (const auto& [from, step] : {std::pair(Coord{0, 0}, Right), {{1, 0}, Left}}) {
        load({"@ G B G+i1 R G*  Y"});
        play(from, step);
        EXPECT_THAT(board(), LooksLike({". . B G . . ."}));
    }
}

TEST_F(ActionTest, AColourBombThatIsHitTakesOneColourAtRandom) {
    prepare(stageOf({"@ G B G B"}));
    hit({0, 0});
    EXPECT_THAT(board(), testing::AnyOf(LooksLike({". . B . B"}), LooksLike({". G . G ."})));

    // With no coloured block on the board the bomb goes alone, and the obstacle beside it is not
    // hurt.
    prepare(stageOf({"@ x1"}));
    hit({0, 0});
    EXPECT_THAT(board(), LooksLike({". x1"}));
}

TEST_F(ActionTest, AColourBombTurnsAColourIntoTheSpecialItIsMixedWith) {
    load({"R* @ B O R Y B P R5"});
    swipe({1, 0}, Left);
    runFor(0.5f);
    // Caught between turning and exploding: the dragged R* plus the former R and R5 make three.
    // Their blasts reach one cell to each side, which spares just the B at r = 6.
    EXPECT_EQ(count("R*"), 3);
    runUntilSettled();
    EXPECT_THAT(board(), LooksLike({". . . . . . B . ."}));
    EXPECT_EQ(stage->cleared[1], 1);
}

TEST_F(ActionTest, AShapeOfBlocksThatAColourBombHoldsStacksNothingOnThem) {
    prepare(stageOf({"# # # # #", "@ R R R R"}));
    hit({0, 0});
    EXPECT_THAT(board(), LooksLike({"# # # # #", ". . . . ."}));
    // Four reds in a row would normally earn a special. Looking up with count() leaves the map
    // unchanged, so a type that was never created stays absent.
    EXPECT_EQ(stage->created.count(11) + stage->created.count(12), 0u);
}

TEST_F(ActionTest, ABlastShakesTheCameraWhichFreezesInAPauseAndComesBack) {
    prepare(stageOf({"R* G"}));
    const Object& camera = stage->camera->object();
    const Vec2 rest = camera.position();
    // Called without hit(), which would wait for the board to settle and miss the start of the
    // shake.
    cell({0, 0}).doneMatching();
    stepFrames(3);
    EXPECT_NE(camera.position(), rest);
    EXPECT_LE(glm::length(camera.position() - rest), 0.22f);

    frameTime().setScale(0);
    const Vec2 frozen = camera.position();
    runFor(1);
    EXPECT_EQ(camera.position(), frozen);
    frameTime().setScale(1);
    runFor(0.6f);
    // Exact equality is meant: the shake must put the camera back on its old position, not merely
    // near it.
    EXPECT_EQ(camera.position(), rest);
}

TEST_F(ActionTest, AParticleEffectGoesBackToItsPoolWithItsLastParticle) {
    templates().add("Effect/Puff", [](Object& root) {
        root.add<BlockLineEffect>(
            root.add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx_dot", .burst = 3, .lifetime{0.5f}}));
    });
    GamePoolManager::Instance().createPool("Effect/Puff", 1);
    const Object& puff = GamePoolManager::Instance().pop("Puff")->object();
    // At 0.4 s the particles of 0.5 s still live; at 0.6 s the last is gone and the object must be
    // inactive.
    runFor(0.4f);
    EXPECT_TRUE(puff.isActive());
    runFor(0.2f);
    EXPECT_FALSE(puff.isActive());
}

} // namespace
} // namespace Glimmerstep
