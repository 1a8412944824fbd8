/*
 * Deals random boards, plays the field's own hints on them through the pointer, and checks the
 * whole board after each move. The dealer, the player and the field draw from generators seeded
 * with the board's number, so a failing board can be named by it. After each move the layers in
 * the cells, the counts of the stage and the objects handed out by the pools must agree. A last
 * test removes a field in the middle of an action and expects the pools to get everything back.
 */
#include "engine/core/Random.h"
#include "framework/core/Console.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/foundation/pools/GamePoolManager.h"
#include "game/foundation/settings/GameSettings.h"
#include "tests/game/field/FieldTest.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Glimmerstep {
namespace {

/// Draws boards that mix every kind of block, with no regard for whether they make sense.
class BoardDealer {
public:
    // The upper end of range() is exclusive, so this gives 4 to 6 colours, which fits the six
    // letters block() picks from. The generator must be declared before the count, which draws
    // from it.
    explicit BoardDealer(int seed) : m_random(std::uint64_t(seed)), m_colourCount(m_random.range(4, 7)) {}

    StageSerializeData deal() {
        const int width = m_random.range(5, 10);
        BoardText board(std::size_t(m_random.range(5, 10)));
        for (std::string& row : board)
            for (int r = 0; r < width; ++r)
                row += (chance(7) ? "#" : floor() + block() + cover()) + " ";

        StageSerializeData stage = stageOf(board);
        if (chance(50))
            layRailLoop(stage);
        if (chance(50))
            layRailThroughWarp(stage);
        // Limits the refills to the same first colours that block() deals.
        for (int colour = 1; colour <= m_colourCount; ++colour)
            stage.fieldLimitBlock.push_back({colour});
        stage.dropStuffBlocks = {{blockIdOf("rec"), m_random.range(0, 5)}};
        return stage;
    }

private:
    // Draws 0 to 99, so chance(7) holds for 0 to 6, seven in a hundred.
    bool chance(int percent) { return m_random.range(0, 100) < percent; }
    std::string anyOf(const std::vector<std::string>& names) {
        return names[std::size_t(m_random.range(0, int(names.size())))];
    }

    std::string floor() {
        std::string layers = chance(12) ? anyOf({"h1+", "h2+", "exit+"}) : "";
        // The numbers 1 to 3 are drawn freely, so a warp may lack a partner or have several.
        // Listing 0 and 2 twice makes each as likely as 1 and 3 together.
        if (chance(8))
            layers += fmt::format("w{}:{}+", m_random.range(1, 4), anyOf({"0", "0", "2", "2", "1", "3"}));
        return layers;
    }
    std::string block() {
        if (chance(12))
            return anyOf({"x1", "x3", "s1", "s2", "S", "gen", "chg", "rec", "J", "J", "@"});
        return "ROYGBP"[m_random.range(0, m_colourCount)] + (chance(14) ? anyOf({"-", "|", "*", "9"}) : "");
    }
    std::string cover() { return chance(9) ? anyOf({"+i1", "+i2", "+i3", "+c1", "+c2"}) : ""; }

    // Adds the layers of a small drawing to cells already dealt, and opens cells that were holes.
    // With a corner at {1, 2}, the fourth cell of a piece three wide lands on {1, 3}, index 1 + 3
    // * 7 = 22 on a board seven wide. Nothing checks the bounds, so the piece must fit.
    static void lay(StageSerializeData& stage, Coord corner, const BoardText& piece) {
        const StageSerializeData part = stageOf(piece);
        for (int i = 0; i < int(part.stageblocks.size()); ++i) {
            const Coord at = corner + Coord{i % part.rowCount, i / part.rowCount};
            const int index = at.r + at.c * stage.rowCount;
            StageBlockData& cell = stage.stageblocks[std::size_t(index)];
            for (const StageBlockBlockData& layer : part.stageblocks[std::size_t(i)].blockBlockDatas)
                cell.blockBlockDatas.push_back(layer);
            cell.blockBgEmpty = false;
        }
    }
    void layRailLoop(StageSerializeData& stage) {
        // The loop is three by two and its corner at most {2, 2}, so it reaches {4, 3}, inside the
        // smallest board of five by five.
        lay(stage, {m_random.range(0, 3), m_random.range(0, 3)}, {"k1 < k2", "k0 > k3"});
    }
    void layRailThroughWarp(StageSerializeData& stage) {
        // Five cells from r = 0 fit the narrowest board. Number 9 is outside the range floor()
        // uses, so these two ends are sure to be partners.
        lay(stage, {0, m_random.range(0, stage.colCount)}, {">+w9:1 > > > >+w9:3"});
    }

    Random m_random;
    int m_colourCount;
};

class SoakTest : public FieldTest {
public:
    static constexpr int kMovesPerBoard = 12;

    /// GLIMMERSTEP_SOAK_BOARDS asks for a longer soak.
    static int boardCount() {
        const char* wanted = std::getenv("GLIMMERSTEP_SOAK_BOARDS");
        return wanted ? std::atoi(wanted) : 40;
    }

    // Sums the objects now out of the pools whose path begins with the folder. Pools are found by
    // the part after the last slash, so "Effect/Puff" is looked up as "Puff".
    static int handedOut(std::string_view folder) {
        int count = 0;
        for (const GameSettings::Pool::Data& pool : GameSettings::instance().pool.datas)
            if (pool.resPath.starts_with(folder))
                count +=
                    GamePoolManager::Instance().getPool(pool.resPath.substr(pool.resPath.rfind('/') + 1))->popCount();
        return count;
    }

    void runToNextTurn() {
        ASSERT_TRUE(runUntil([this] { return field().isIn(eCase::Ready) || stage->result; }, 400))
            << "stuck in case " << field().getMachineStateType();
    }

    // Expects a cell at rest: its layers belong to it and lie on its centre, with one solid layer
    // at most. Unless a warp explains it, an open top cell must have been refilled, and a block
    // with gravity must have nowhere left to fall or slide.
    void expectSoundCell(Block& cell) {
        int solids = 0;
        for (const BlockData* layer : cell.blockDatas()) {
            EXPECT_EQ(layer->parent(), &cell);
            EXPECT_TRUE(layer->isAtRest());
            const bool hangsBelow = layer->makeType() == eBlockMakeType::StuffHole;
            EXPECT_LT(glm::length(layer->position() - cell.position()), hangsBelow ? 0.6f : 0.001f);
            solids += !layer->isPenetrate() && !layer->isCover();
        }
        EXPECT_LE(solids, 1);

        // Only a ring of warps may leave a block standing in one that has room.
        const BlockWarpData* warp = field().getWarp(cell);
        if (warp && (warp->isDropInWarp() || warp->isDropPair()) && (cell.isVacant() || warp->isDropInWarp()))
            return;
        EXPECT_FALSE(cell.isVacant() && field().isTopBlock(cell.coord())) << "not refilled";
        if (cell.getBlockData() && cell.getBlockData()->isGravity()) {
            EXPECT_FALSE(field().searchDownDroppableBlock(cell).block) << "hangs in the air";
            EXPECT_FALSE(field().blockDropping().makeDropBlock(cell)) << "could slide aside";
        }
    }

    void expectSoundBoard() {
        std::map<int, int> onBoard;
        for (Block* cell : field().blocks()) {
            SCOPED_TRACE(cell->object().name());
            expectSoundCell(*cell);
            for (const BlockData* layer : cell->blockDatas())
                ++onBoard[layer->type()];
        }
        // A layer taken from a board but not given back to its pool would make the first number
        // larger.
        EXPECT_EQ(handedOut("Block/"), int(field().getBlocks<BlockData>().size()));
        EXPECT_EQ(handedOut("BlockAction/"), 0);
        EXPECT_EQ(field().fieldStuffBlockCount(), count("rec"));
        // A mission to clear every layer of a kind must end with the last of them. Bonus mode keeps no such count.
        if (!field().isBonusMode()) {
            // Types that have vanished from the board read as 0 from onBoard, so they must be
            // cleared as often as they were created.
            for (const auto& [type, created] : stage->created)
                EXPECT_EQ(created - stage->cleared[type], onBoard[type]) << "type " << type;
        }
    }

    void playBoard(int seed) {
        // The player has a generator of its own, so choosing a move takes no numbers from the
        // field's.
        Random player{std::uint64_t(seed)};
        prepare(BoardDealer(seed).deal());
        stage->moves = kMovesPerBoard + 3;
        settle();
        runToNextTurn();
        for (int move = 1; !stage->result && !HasFailure(); ++move) {
            // From the twelfth move any score wins. The three spare moves make sure that some are
            // left then, which sends the stage through bonus mode before it ends.
            if (move == kMovesPerBoard)
                stage->targetScore = 0;
            const std::vector<BlockAssistant::Hint> hints = BlockAssistant::findHints(field());
            // A field that waits for a move must offer at least one, or the reshuffle has failed.
            ASSERT_FALSE(hints.empty());
            const BlockSwapData swap = hints[std::size_t(player.range(0, int(hints.size())))].swap;
            const int movesBefore = stage->moves;
            SCOPED_TRACE(fmt::format("move {}, {}\n{}", move, swap.toString(), fmt::join(board(), "\n")));

            // Effects of the move before may outlast its turn, but not by more than two seconds.
            ASSERT_TRUE(runUntil([] { return handedOut("Effect/") == 0; }, 2)) << "an effect never ended";
            // The difference of the two cells is the step: from {2, 4} to {3, 4} it is {1, 0}, a
            // swipe to the right.
            swipe(swap.begin(), swap.end() + -swap.begin());
            runToNextTurn();
            EXPECT_LT(stage->moves, movesBefore) << "the hint was refused";
            expectSoundBoard();
        }
    }
};

TEST_F(SoakTest, RandomPlayOnRandomBoardsAlwaysLeavesASoundBoard) {
    Console::setLevel(Console::eLevel::Warn);
    for (int seed = 1; seed <= boardCount() && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("board {}", seed));
        // Reseeded for each board, so its draws do not depend on how many the boards before it
        // used up.
        randomSource() = Random(std::uint64_t(seed));
        playBoard(seed);
    }
    RecordProperty("secondsPlayed", int(frameTime().elapsed()));
}

TEST_F(SoakTest, AFieldDisposedInMidActionReturnsEverythingToThePools) {
    load({"R- @ G R", "w1:0+B R Y w1:2+O"}, "R G B");
    swipe({0, 1}, Right);
    runFor(1.5f);
    // Proves that the mix of line and colour bomb is still running when the field is taken away.
    EXPECT_EQ(handedOut("BlockAction/"), 1);
    unload();
    runFor(2);
    // The prefix without a slash covers both "Block/" and "BlockAction/".
    EXPECT_EQ(handedOut("Block") + handedOut("Effect/"), 0);
}

} // namespace
} // namespace Glimmerstep
