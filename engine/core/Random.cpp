#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

// SplitMix64. The standard distributions would do, but their results differ from one library to the next.
std::uint64_t Random::next() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = std::uint64_t(std::int64_t(max) - min);
    return int(min + std::int64_t(next() % span));
}

float Random::range(float min, float max) {
    constexpr std::uint64_t kLargest = (1 << 24) - 1;
    return std::lerp(min, max, float(next() & kLargest) / kLargest);
}

} // namespace Engine
