#pragma once

#include <memory>

namespace Engine {

/// Where sound goes: the speakers, or nowhere.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Called once a frame with the frame's real length.
    virtual void update(float seconds) = 0;
};

/// A device that makes no sound and keeps time by the frames, so that runs repeat exactly.
std::unique_ptr<AudioDevice> makeSilentAudioDevice();

AudioDevice& audioDevice();

} // namespace Engine
