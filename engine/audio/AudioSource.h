#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// One sound. Long ones are streamed while they play.
class AudioClip {
public:
    virtual ~AudioClip() = default;

    virtual std::int64_t lengthInSamples() const = 0;
    virtual std::string file() const = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// The clip at a resource path ("Sound/SE/SEClick"), or null.
AudioClipPtr loadAudioClip(std::string_view path);

/// Plays one clip at a time.
class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return m_clip; }
    /// Stops what was playing.
    void setClip(AudioClipPtr clip);
    bool loops() const { return m_loops; }
    /// Applies from the next `play`.
    void setLoop(bool loops) { m_loops = loops; }
    float volume() const { return m_volume; }
    void setVolume(float volume);

    /// Plays the clip from its beginning.
    void play();
    void stop();
    void pause();
    void unPause();
    /// False when stopped, paused or at the end.
    bool isPlaying() const;
    /// The clip's length once it has played to its end.
    std::int64_t positionInSamples() const;

    void onDeactivate() override { stop(); }

private:
    AudioClipPtr m_clip;
    std::unique_ptr<Voice> m_voice;
    float m_volume = 1;
    bool m_loops = false;
};

} // namespace Engine
