#pragma once

#include "engine/audio/AudioDevice.h"

#include <functional>
#include <memory>
#include <span>

namespace Engine {

/// The speakers. Short clips are decoded once and play side by side. A long one is streamed, and ends the long one
/// before it. Where there is no sound device it plays into nothing, at the same pace. One may exist at a time.
class MixerDevice : public AudioDevice {
public:
    /// Gets all that is played, as interleaved stereo, on the mixer's own thread.
    using Tap = std::function<void(std::span<const float> samples)>;

    struct Options {
        /// Leaves the sound device alone even where there is one.
        bool isMuted = false;
        Tap tap;
    };

    /// Null when the mixer cannot run at all. Where the system has a sound driver but no device, the mixer moves to
    /// SDL's silent driver at the first sound. Open it before any other thread uses SDL, such as one reading images.
    static std::unique_ptr<MixerDevice> open(Options options);
    ~MixerDevice() override;

    /// Holds every sound where it is, for as long as the app is in the background.
    void setSuspended(bool isSuspended);

    std::unique_ptr<Voice> play(const AudioClip& clip, float volume, bool loops) override;
    void update(float) override {}

    /// Passed to the constructor by `open`.
    struct State;
    explicit MixerDevice(std::unique_ptr<State> state);

private:
    std::unique_ptr<State> m_state;
};

} // namespace Engine
