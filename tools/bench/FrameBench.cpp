// Our own work in a frame, which is the update and the draw list. The graphics driver is left out.
#include "engine/draw/DrawList.h"
#include "game/data/user/User.h"
#include "game/field/GameFieldManager.h"
#include "game/play/PlayScene.h"
#include "tools/autoplay/StagePlayer.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Veteran.h"

#include <algorithm>

namespace Glimmerstep {
namespace {

constexpr int kColourBombId = 50;
constexpr int kFramesInAMinute = 3600;

/// Steps a run and keeps what each frame cost.
class FrameMeter {
public:
    void step(Driver& driver) {
        const Stopwatch watch;
        driver.stepFrames();
        m_list.gatherScene();
        m_timings.add(watch);
        m_mostDrawCalls = std::max(m_mostDrawCalls, m_list.batches().size());
        ++m_frames;
    }

    /// Until the board has done with the move that was just made.
    void stepThroughTurn(Driver& driver) {
        const GameFieldManager& field = PlayScene::current()->fieldMgr();
        const auto isBusy = [&] {
            return !field.isIn(FieldStateMachine::eCase::Ready) && !field.isIn(FieldStateMachine::eCase::GameOver);
        };
        for (int frame = 0; frame < kFramesInAMinute && isBusy(); ++frame)
            step(driver);
    }

    void report(benchmark::State& state) {
        m_timings.report(state, "median", 0.5);
        m_timings.report(state, "p99", 0.99);
        m_timings.report(state, "worst", 1);
        state.counters["draw_calls"] = double(m_mostDrawCalls);
        state.counters["frames"] = m_frames;
    }

private:
    DrawList m_list;
    Timings m_timings;
    std::size_t m_mostDrawCalls = 0;
    int m_frames = 0;
};

Vec2 plantColourBomb(Coord coord) {
    Block& cell = *PlayScene::current()->fieldMgr().getBlock(coord);
    cell.getBlockData()->countOffAndDispose();
    cell.loadBlockData(kColourBombId);
    return Driver::screenPointOf(cell.object());
}

/// Two colour bombs are swapped in the middle of the most open board, which clears all of it.
void FramesOfADoubleColourBomb(benchmark::State& state) {
    Veteran game;
    FrameMeter meter;
    for ([[maybe_unused]] const auto iteration : state) {
        game.beginStage(int(state.range()));
        const Vec2 first = plantColourBomb({4, 4});
        const Vec2 second = plantColourBomb({5, 4});
        game.pressDown(first);
        game.movePointer(second);
        game.release();
        meter.stepThroughTurn(game);
    }
    game.requireNoErrors();
    meter.report(state);
}
BENCHMARK(FramesOfADoubleColourBomb)->ArgName("stage")->Arg(6)->Iterations(20)->Unit(benchmark::kMillisecond);

/// The first moves of every stage, for the draw calls of every kind of board.
void FramesOfEveryStage(benchmark::State& state) {
    constexpr int kMoves = 2;
    Veteran game;
    FrameMeter meter;
    for ([[maybe_unused]] const auto iteration : state) {
        for (int stageId = 1; stageId <= Veteran::lastStageId(); ++stageId) {
            game.beginStage(stageId);
            for (int move = 0; move < kMoves && Autoplay::makeMove(game); ++move)
                meter.stepThroughTurn(game);
        }
    }
    game.requireNoErrors();
    meter.report(state);
}
BENCHMARK(FramesOfEveryStage)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A minute in a club with all its dancers and decorations, while the dancers of every club earn and save.
void FramesOfAFullLobby(benchmark::State& state) {
    Veteran game;
    FrameMeter meter;
    game.goToLobby();
    for ([[maybe_unused]] const auto iteration : state)
        meter.step(game);
    game.requireNoErrors();
    meter.report(state);
    if (User::Instance().userClubData().getAllGold() == 0)
        state.SkipWithError("The dancers earned nothing");
}
BENCHMARK(FramesOfAFullLobby)->Iterations(kFramesInAMinute)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Glimmerstep
