#include "game/data/user/User.h"
#include "tools/bench/BenchGame.h"
#include "tools/bench/Measure.h"

namespace Glimmerstep {
namespace {

/// Every dancer causes one of these every few seconds. The median should stay under 0.5 ms.
void SaveClubRecord(benchmark::State& state) {
    const BenchGame game;
    UserClubData& clubs = User::Instance().userClubData();
    Timings timings;
    for ([[maybe_unused]] const auto iteration : state) {
        const Stopwatch watch;
        // Filling and emptying in turn makes every save a real change.
        if (clubs.IsMaxGoldBox(1))
            clubs.GetCollectGold(1);
        else
            clubs.IncreaseGold(1, 1);
        timings.add(watch);
    }
    timings.report(state, "median", 0.5);
    timings.report(state, "worst", 1);
}
BENCHMARK(SaveClubRecord)->Iterations(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Glimmerstep
