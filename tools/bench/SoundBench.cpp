#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Resources.h"
#include "tools/bench/BenchGame.h"
#include "tools/bench/Measure.h"

#include <filesystem>

namespace Glimmerstep {
namespace {

/// Plays every short clip once, one after another, on the real mixer with the speakers left alone. Reports the
/// resident memory that the decoded clips keep, and how long a play takes that has to decode its clip. Run it in a
/// process of its own.
void SoundClipsInMemory(benchmark::State& state) {
    const BenchGame game;
    const std::unique_ptr<MixerDevice> mixer = MixerDevice::open({.isMuted = true});
    if (!mixer)
        return state.SkipWithError("The mixer does not run");
    const std::optional<std::filesystem::path> click = resources().find("Sound/SE/SEClick", ".ogg");
    if (!click)
        return state.SkipWithError("The sounds are not built");
    const std::filesystem::path folder = click->parent_path();
    std::vector<AudioClipPtr> clips;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        clips.push_back(loadAudioClip("Sound/SE/" + file.path().stem().string()));
    const double before = residentMebibytes();
    for ([[maybe_unused]] const auto iteration : state) {
        Timings firstPlays;
        for (const AudioClipPtr& clip : clips) {
            const Stopwatch watch;
            mixer->play(*clip, 1, false);
            firstPlays.add(watch);
        }
        firstPlays.report(state, "first_play_median", 0.5);
        firstPlays.report(state, "first_play_worst", 1);
    }
    state.counters["clips"] = double(clips.size());
    state.counters["kept_MiB"] = residentMebibytes() - before;
}
BENCHMARK(SoundClipsInMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Glimmerstep
