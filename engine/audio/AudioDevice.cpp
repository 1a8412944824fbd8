/*
 * Stands in for real sound by counting samples. The device's clock moves only in `update`, and its
 * voices read that clock by reference instead of counting for themselves.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

class SilentVoice : public Voice {
public:
    SilentVoice(const AudioClip& clip, bool loops, const std::int64_t& clock)
        : Voice(clip.lengthInSamples(), loops), m_clock(clock), m_start(clock) {}

    void setVolume(float) override {}
    void setPaused(bool isPaused) override {
        // Must come before `m_pausedAt` changes, as `samplesPlayed` still needs the old value.
        // Started at 0, paused at 100 and resumed at 250, a voice gets the start 150, so the pause
        // is not counted.
        m_start = m_clock - samplesPlayed();
        m_pausedAt = isPaused ? std::optional(m_clock) : std::nullopt;
    }
    bool isPlaying() const override { return !m_pausedAt && !hasRunOut(); }

private:
    std::int64_t samplesPlayed() const override { return m_pausedAt.value_or(m_clock) - m_start; }

    const std::int64_t& m_clock;
    std::int64_t m_start;
    std::optional<std::int64_t> m_pausedAt;
};

class SilentAudioDevice : public AudioDevice {
public:
    std::unique_ptr<Voice> play(const AudioClip& clip, float, bool loops) override {
        return std::make_unique<SilentVoice>(clip, loops, m_clock);
    }
    void update(float seconds) override { m_clock += std::llround(static_cast<double>(seconds) * kSampleRate); }

private:
    /// In samples.
    std::int64_t m_clock = 0;
};

} // namespace

std::int64_t Voice::position() const {
    // With a length of 1000 and 2500 samples played, a loop is at 500 and a single playing at
    // 1000. A loop needs a length above zero.
    return m_loops ? samplesPlayed() % m_length : std::min(samplesPlayed(), m_length);
}

std::unique_ptr<AudioDevice> makeSilentAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

} // namespace Engine
