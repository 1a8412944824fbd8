#include "engine/draw/DrawList.h"
#include "game/services/ads/GameAdsManager.h"
#include "tools/autoplay/StagePlayer.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Veteran.h"

namespace Glimmerstep {
namespace {

/// From asking for a scene to the draw lists of its first frames, without loading images. The first build is the worst:
/// it also fills pools and opens fonts.
void BuildScene(benchmark::State& state, const char* sceneName, const LoadSceneData& loadData) {
    constexpr int kFirstFrames = 2;
    Veteran game;
    DrawList list;
    Timings timings;
    for ([[maybe_unused]] const auto iteration : state) {
        const Stopwatch watch;
        game.goTo(sceneName, loadData);
        for (int frame = 0; frame < kFirstFrames; ++frame) {
            game.stepFrames();
            list.gatherScene();
        }
        timings.add(watch);
    }
    game.requireNoErrors();
    timings.report(state, "median", 0.5);
    timings.report(state, "worst", 1);
}

void asSceneBench(benchmark::internal::Benchmark* bench) {
    bench->Iterations(21)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BuildScene, Play, eScene::Play, PlayLoadSceneData{.stageTableId = 100})->Apply(asSceneBench);
BENCHMARK_CAPTURE(BuildScene, WorldMap, eScene::WorldMap, WorldMapSceneData{})->Apply(asSceneBench);
BENCHMARK_CAPTURE(BuildScene, Lobby, eScene::Lobby, LobbySceneData{})->Apply(asSceneBench);

/// Every stage played once with no drawing, as a multiple of real time.
void PlayEveryStage(benchmark::State& state) {
    Autoplay::Session game(1);
    game.skipLessons();
    GameAdsManager::Instance().noAds();
    Samples speeds;
    for ([[maybe_unused]] const auto iteration : state) {
        for (int stageId = 1; stageId <= Veteran::lastStageId(); ++stageId) {
            const Stopwatch watch;
            const double start = frameTime().elapsed();
            game.goToStage(stageId);
            Autoplay::playStage(game);
            speeds.add((frameTime().elapsed() - start) * 1000 / watch.cpuMilliseconds());
        }
    }
    game.requireNoErrors();
    state.counters["median_speed"] = speeds.quantile(0.5);
    state.counters["lowest_speed"] = speeds.quantile(0);
}
BENCHMARK(PlayEveryStage)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Glimmerstep
