#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

/// Samples per second of every clip.
inline constexpr int kSampleRate = 44100;

/// One playing of a clip. Destroying it stops the sound, and must come before the end of its device.
class Voice {
public:
    Voice(std::int64_t length, bool loops) : m_length(length), m_loops(loops) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    virtual ~Voice() = default;

    virtual void setVolume(float volume) = 0;
    virtual void setPaused(bool isPaused) = 0;
    /// False while paused and at the end.
    virtual bool isPlaying() const = 0;
    /// In samples from the beginning of the clip.
    std::int64_t position() const;

protected:
    /// It may count on past the clip's length.
    virtual std::int64_t samplesPlayed() const = 0;
    bool hasRunOut() const { return !m_loops && samplesPlayed() >= m_length; }

private:
    std::int64_t m_length;
    bool m_loops;
};

/// Where sound goes: the speakers, or nowhere.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Null, with an error in the log, when the clip cannot be played.
    virtual std::unique_ptr<Voice> play(const AudioClip& clip, float volume, bool loops) = 0;
    /// Called once a frame with the frame's real length.
    virtual void update(float seconds) = 0;
};

/// A device that makes no sound and keeps time by the frames, so that runs repeat exactly.
std::unique_ptr<AudioDevice> makeSilentAudioDevice();

AudioDevice& audioDevice();

} // namespace Engine
