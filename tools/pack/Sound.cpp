#include "tools/pack/Jobs.h"
#include "tools/pack/Midi.h"
#include "tools/pack/Process.h"
#include "tools/pack/Steps.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Glimmerstep::Pack {
namespace {

constexpr int kSampleRate = 44100;
/// About -26 dB, which leaves the effects room to stand above the music.
constexpr double kMusicLoudness = 0.05;

/// Runs a command line made of `parts`. A text is split into words; a path stays one argument whatever it holds.
template <typename... Parts>
std::string run(const Parts&... parts) {
    std::vector<std::string> arguments;
    const auto append = [&]<typename Part>(const Part& part) {
        if constexpr (std::is_same_v<Part, Path>) {
            arguments.push_back(part);
        } else {
            std::istringstream words(fmt::to_string(part));
            for (std::string word; words >> word;)
                arguments.push_back(word);
        }
    };
    (append(parts), ...);
    return runProgram(std::move(arguments));
}

/// Plays an ABC tune into `wave`, reverb tail and all, and returns the length of the tune itself in samples.
long perform(const Path& tune, const Path& wave, const ScratchFolder& scratch) {
    const Path midi = scratch / "tune.mid";
    const Path raw = scratch / "raw.wav";
    // abc2midi reports success whatever it met.
    if (const std::string printed = run("abc2midi", tune, "-o", midi); printed.find("Error") != std::string::npos)
        throw std::runtime_error(printed);
    run("fluidsynth -niq -g 0.3 -O float -o synth.dynamic-sample-loading=1 -r", kSampleRate, "-F", raw,
        Path(GLIMMERSTEP_SOUNDFONT), midi);
    run("sox", raw, wave, "highpass 25 pad 0 1");
    return std::lround(tuneSeconds(readFile(midi)) * kSampleRate);
}

/// The root mean square of a wave's samples, from 0 to 1.
double loudnessOf(const Path& wave) {
    constexpr std::string_view kLabel = "RMS     amplitude:";
    const std::string report = run("sox", wave, "-n stat");
    return std::stod(report.substr(report.find(kLabel) + kLabel.size()));
}

/// Folds what rings on past the end onto the start, so that the loop has no gap, and levels it with the other tracks.
void makeLoop(const Path& tune, const Path& wave, const ScratchFolder& scratch) {
    const Path whole = scratch / "whole.wav";
    const Path tail = scratch / "tail.wav";
    const Path loop = scratch / "loop.wav";
    const std::string length = fmt::format("{}s", perform(tune, whole, scratch));
    run("sox", whole, tail, "trim", length);
    run("sox -R -m -v 1", whole, "-v 1", tail, loop, "trim 0", length);
    run("sox -R", loop, "-b 16", wave, "vol", kMusicLoudness / loudnessOf(loop));
}

void makeJingle(const Path& tune, const Path& wave, const ScratchFolder& scratch) {
    const Path whole = scratch / "whole.wav";
    perform(tune, whole, scratch);
    run("sox -R", whole, "-b 16", wave, "norm -4 reverse silence 1 0.01 -55d reverse");
}

void makeEffect(const Path& recipe, const Path& wave, const ScratchFolder&) {
    std::string effects;
    std::istringstream lines(readFile(recipe));
    for (std::string line; std::getline(lines, line);)
        effects += line.substr(0, line.find('#')) + ' ';
    // With no length to go by, sox would write silence until the disk is full.
    if (effects.find("synth") == std::string::npos)
        throw std::runtime_error("a recipe needs a synth effect");
    run("sox -R -n -b 16 -r", kSampleRate, wave, effects);
}

struct SoundKind {
    const char* folder;
    const char* extension;
    const char* target;
    const char* recipe;
    void (*makeWave)(const Path& source, const Path& wave, const ScratchFolder&);
};

constexpr std::array kSoundKinds{
    SoundKind{"music", ".abc", "Sound/Bgm", "loop-2", makeLoop},
    SoundKind{"sounds", ".abc", "Sound/SE", "jingle-2", makeJingle},
    SoundKind{"sounds", ".sox", "Sound/SE", "effect-1", makeEffect},
};

Path fetchSound(const SoundKind& kind, const Path& source, const Cache& cache) {
    return cache.fetch(Cache::key(kind.recipe, readFile(source)), [&](const ScratchFolder& scratch) {
        const Path wave = scratch / "sound.wav";
        Path ogg = scratch / "sound.ogg";
        kind.makeWave(source, wave, scratch);
        run("oggenc -Q -q 3 --serial 1", wave, "-o", ogg);
        return ogg;
    });
}

} // namespace

void packSound(const Path& content, const Cache& cache, Output& output) {
    Jobs jobs;
    for (const SoundKind& kind : kSoundKinds) {
        for (const Path& source : listFiles(content / kind.folder)) {
            if (source.extension() != kind.extension)
                continue;
            const Path name = kind.target / source.filename().replace_extension(".ogg");
            jobs.add(source, [&, source, name] { output.copy(name, fetchSound(kind, source, cache)); });
        }
    }
    jobs.run();
}

} // namespace Glimmerstep::Pack
