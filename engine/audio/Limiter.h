#pragma once

#include <span>

namespace Engine {

/// Turns the sound down, at once and for a moment, whenever many sounds together would clip. Anything quieter
/// passes unchanged.
class Limiter {
public:
    /// `samples` is interleaved stereo.
    void apply(std::span<float> samples);

private:
    float m_gain = 1;
};

} // namespace Engine
