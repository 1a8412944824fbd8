#include "game/data/user/User.h"
#include "tools/bench/BenchGame.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <vector>

namespace Glimmerstep {
namespace {

/// Every dancer causes one of these every few seconds. The median should stay under 0.5 ms.
void SaveClubRecord(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const BenchGame game;
    UserClubData& clubs = User::Instance().userClubData();
    std::vector<double> milliseconds;
    for ([[maybe_unused]] const auto iteration : state) {
        const Clock::time_point start = Clock::now();
        // Filling and emptying in turn makes every save a real change.
        if (clubs.IsMaxGoldBox(1))
            clubs.GetCollectGold(1);
        else
            clubs.IncreaseGold(1, 1);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
}
BENCHMARK(SaveClubRecord)->Iterations(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Glimmerstep
