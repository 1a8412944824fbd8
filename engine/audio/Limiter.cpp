#include "engine/audio/Limiter.h"

#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kCeiling = 0.97f;
/// The gain would climb from nothing back to full in half a second.
constexpr float kRecoveryPerSample = 2.0f / kSampleRate;

} // namespace

void Limiter::apply(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
        m_gain = std::min(m_gain + kRecoveryPerSample, kCeiling / peak);
        samples[i] *= m_gain;
        samples[i + 1] *= m_gain;
    }
}

} // namespace Engine
