#include "engine/audio/MixerDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"
#include "engine/draw/Sdl.h"

#include <SDL_cpuinfo.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace Engine {
namespace {

constexpr int kOutputChannels = 2;
constexpr int kBytesPerSample = kOutputChannels * sizeof(float);
/// 23 ms.
constexpr int kBufferSamples = 1024;
constexpr std::int64_t kLongestUnstreamed = std::int64_t{10} * kSampleRate;
/// Decoded clips beyond this much are let go, those played longest ago first, unless they are playing. All of the
/// game's short clips would take 26 MiB; this keeps those of a stage and its windows.
constexpr std::size_t kDecodedClipBudget = std::size_t{8} << 20;
constexpr int kForever = -1;

using ChunkPointer = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using MusicPointer = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// SDL finds out once a process, and without a lock, which instructions the processor has. Two threads that ask first
/// at the same moment, such as two that read images, can leave it believing there are none, and then it has no way to
/// convert sound at all: every clip fails ("No conversion from source format to float available") for the whole run.
/// So the mixer has it found out, and the conversions chosen, while its thread is the only one that uses SDL.
void settleSdlBeforeOtherThreads() {
    SDL_HasSSE2();
    SDL_AudioCVT conversion;
    SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, kOutputChannels, kSampleRate, AUDIO_F32SYS, kOutputChannels,
                      kSampleRate);
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class MixerVoice;

/// Who is playing on what. A null is a free place.
struct Seats {
    std::vector<MixerVoice*> channels;
    MixerVoice* stream = nullptr;
    bool isSuspended = false;
};

class MixerVoice : public Voice {
public:
    MixerVoice(Seats& seats, const AudioClip& clip, bool loops)
        : Voice(clip.lengthInSamples(), loops), m_seats(seats) {}

    void setPaused(bool isPaused) override {
        m_isPaused = isPaused;
        applyPause();
    }
    bool isPlaying() const override { return !m_isPaused && isInMixer(); }
    void applyPause() { hold(m_isPaused || m_seats.isSuspended); }

protected:
    /// True until it ends, also while it is held.
    virtual bool isInMixer() const = 0;
    virtual void hold(bool isHeld) = 0;

    Seats& m_seats;

private:
    bool m_isPaused = false;
};

class ChannelVoice final : public MixerVoice {
public:
    ChannelVoice(Seats& seats, const AudioClip& clip, Mix_Chunk& chunk, float volume, bool loops)
        : MixerVoice(seats, clip, loops), m_channel(takeChannel()) {
        setVolume(volume);
        // The mixer does not tell how far a channel has got, but shows an effect all that passes through it.
        Mix_RegisterEffect(m_channel, countSamples, nullptr, this);
        Mix_PlayChannel(m_channel, &chunk, loops ? kForever : 0);
    }

    ~ChannelVoice() override {
        Mix_HaltChannel(m_channel);
        Mix_UnregisterAllEffects(m_channel);
        m_seats.channels[m_channel] = nullptr;
    }

    void setVolume(float volume) override { Mix_Volume(m_channel, mixerVolume(volume)); }

private:
    static void countSamples(int, void*, int bytes, void* voice) {
        static_cast<ChannelVoice*>(voice)->m_samplesPlayed += bytes / kBytesPerSample;
    }

    int takeChannel() {
        std::vector<MixerVoice*>& channels = m_seats.channels;
        const auto channel = static_cast<int>(std::ranges::find(channels, nullptr) - channels.begin());
        if (channel == std::ssize(channels))
            channels.resize(Mix_AllocateChannels(channel + 1));
        channels[channel] = this;
        return channel;
    }

    bool isInMixer() const override { return Mix_Playing(m_channel) != 0; }
    void hold(bool isHeld) override { isHeld ? Mix_Pause(m_channel) : Mix_Resume(m_channel); }
    std::int64_t samplesPlayed() const override { return m_samplesPlayed; }

    int m_channel;
    std::atomic<std::int64_t> m_samplesPlayed = 0;
};

class StreamVoice final : public MixerVoice {
public:
    StreamVoice(Seats& seats, const AudioClip& clip, MusicPointer music, float volume, bool loops)
        : MixerVoice(seats, clip, loops), m_music(std::move(music)), m_length(clip.lengthInSamples()) {
        m_seats.stream = this;
        Mix_HaltMusic();
        setVolume(volume);
        Mix_PlayMusic(m_music.get(), loops ? kForever : 0);
    }

    ~StreamVoice() override {
        if (!hasStream())
            return;
        Mix_HaltMusic();
        m_seats.stream = nullptr;
    }

    void setVolume(float volume) override {
        if (hasStream())
            Mix_VolumeMusic(mixerVolume(volume));
    }

private:
    bool hasStream() const { return m_seats.stream == this; }
    bool isInMixer() const override { return hasStream() && Mix_PlayingMusic() != 0; }

    void hold(bool isHeld) override {
        if (hasStream())
            isHeld ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    std::int64_t samplesPlayed() const override {
        return isInMixer() ? std::llround(std::max(0.0, Mix_GetMusicPosition(m_music.get())) * kSampleRate) : m_length;
    }

    MusicPointer m_music;
    std::int64_t m_length;
};

} // namespace

struct MixerDevice::State {
    struct Chunk {
        ChunkPointer samples{nullptr, Mix_FreeChunk};
        std::uint64_t lastPlayed = 0;
    };

    ~State() {
        chunks.clear();
        if (isOpen) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
        }
    }

    bool open(const char* driver) {
        subsystem.emplace(SdlSubsystem::Kind::Audio, driver);
        isOpen = subsystem->isRunning() &&
                 Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kOutputChannels, kBufferSamples, nullptr, 0) == 0;
        if (isOpen)
            Mix_SetPostMix(finishMix, this);
        return isOpen;
    }

    /// Unless a device is open, opens SDL's silent driver, which plays into nothing at the same pace.
    bool ensureOpen() { return isOpen || open("dummy"); }

    std::unique_ptr<MixerVoice> start(const AudioClip& clip, float volume, bool loops) {
        if (!ensureOpen())
            return nullptr;
        const std::string file = clip.file();
        if (clip.lengthInSamples() > kLongestUnstreamed) {
            MusicPointer music(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
            return music ? std::make_unique<StreamVoice>(seats, clip, std::move(music), volume, loops) : nullptr;
        }
        Mix_Chunk* chunk = decoded(file);
        return chunk ? std::make_unique<ChannelVoice>(seats, clip, *chunk, volume, loops) : nullptr;
    }

    /// The clip in the mixer's own format, decoded on first use and kept while the budget allows.
    Mix_Chunk* decoded(const std::string& file) {
        Chunk& chunk = chunks.try_emplace(file).first->second;
        chunk.lastPlayed = ++plays;
        if (!chunk.samples) {
            chunk.samples.reset(Mix_LoadWAV(file.c_str()));
            letGoOfIdleChunks(chunk);
        }
        return chunk.samples.get();
    }

    void letGoOfIdleChunks(const Chunk& wanted) {
        const auto isIdle = [&](const Chunk& chunk) {
            return &chunk != &wanted && chunk.samples && !isPlaying(*chunk.samples);
        };
        std::size_t bytes = 0;
        for (const auto& [file, chunk] : chunks)
            bytes += chunk.samples ? chunk.samples->alen : 0;
        while (bytes > kDecodedClipBudget) {
            const auto idlest = std::ranges::min_element(chunks, {}, [&](const auto& entry) {
                return isIdle(entry.second) ? entry.second.lastPlayed : plays + 1;
            });
            if (!isIdle(idlest->second))
                return;
            bytes -= idlest->second.samples->alen;
            chunks.erase(idlest);
        }
    }

    bool isPlaying(const Mix_Chunk& chunk) const {
        for (int channel = 0; channel < std::ssize(seats.channels); ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == &chunk)
                return true;
        return false;
    }

    /// The mix is made in floats, so nothing has clipped before it gets here.
    static void finishMix(void* context, Uint8* bytes, int count) {
        State& state = *static_cast<State*>(context);
        const std::span samples(reinterpret_cast<float*>(bytes), count / sizeof(float));
        state.limiter.apply(samples);
        if (state.tap)
            state.tap(samples);
    }

    std::optional<SdlSubsystem> subsystem;
    bool isOpen = false;
    Limiter limiter;
    Tap tap;
    Seats seats;
    std::map<std::string, Chunk> chunks;
    std::uint64_t plays = 0;
};

std::unique_ptr<MixerDevice> MixerDevice::open(Options options) {
    settleSdlBeforeOtherThreads();
    auto state = std::make_unique<State>();
    state->tap = std::move(options.tap);
    const bool hasSpeakers = !options.isMuted && state->open(nullptr);
    const std::optional<SdlSubsystem>& subsystem = state->subsystem;
    // A system driver that found no device takes up to 100 ms to let go, as it stops looking for one. That would hold
    // up the first frame, so the silent driver waits for the first sound.
    const bool isDriverIdle = !options.isMuted && subsystem && subsystem->isRunning();
    if (!hasSpeakers && !isDriverIdle && !state->ensureOpen())
        return nullptr;
    return std::make_unique<MixerDevice>(std::move(state));
}

MixerDevice::MixerDevice(std::unique_ptr<State> state) : m_state(std::move(state)) {}

MixerDevice::~MixerDevice() = default;

void MixerDevice::setSuspended(bool isSuspended) {
    Seats& seats = m_state->seats;
    seats.isSuspended = isSuspended;
    for (MixerVoice* voice : seats.channels)
        if (voice)
            voice->applyPause();
    if (seats.stream)
        seats.stream->applyPause();
}

std::unique_ptr<Voice> MixerDevice::play(const AudioClip& clip, float volume, bool loops) {
    std::unique_ptr<MixerVoice> voice = m_state->start(clip, volume, loops);
    if (voice)
        voice->applyPause();
    else
        writeLog(LogRoute::Error, fmt::format("The sound \"{}\" cannot be played: {}", clip.file(), Mix_GetError()));
    return voice;
}

} // namespace Engine
