/*
 * Keeps one clock-seeded generator in the runtime and draws the numbers here from it. Float ranges
 * are drawn as whole millionths and scaled back.
 */
#include "framework/math/SystemRandom.h"

#include "engine/core/Runtime.h"

#include <limits>

namespace Zumbrel::SystemRandom {

namespace {

struct ClockSeededRandom {
    static std::uint32_t seed() {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
        // Ticks of 100 nanoseconds, of which the cast keeps the low 32 bits.
        return static_cast<std::uint32_t>(Ticks(wallClock().now().time_since_epoch()).count()) + 1;
    }

    Random random{seed()};
};

} // namespace

Random& getRandom() {
    return Runtime::singleton<ClockSeededRandom>().random;
}

int range(int min, int max) {
    return getRandom().range(min, max);
}

int range(int max) {
    return range(0, max);
}

float range(float min, float max) {
    // Counted in 64 bits: an int of millionths would overflow from 2148 on.
    constexpr float kStepsPerUnit = 1'000'000.0f;
    const auto first = static_cast<std::int64_t>(min * kStepsPerUnit);
    const auto steps = static_cast<std::int64_t>(max * kStepsPerUnit) - first;
    // An empty or reversed range yields `min`, which also avoids a remainder by zero. For 0 to 1
    // there are 1,000,000 steps, so the highest draw is 999,999, or 0.999999.
    const auto drawn = steps > 0 ? static_cast<std::int64_t>(getRandom().next() % steps) : 0;
    return static_cast<float>(first + drawn) / kStepsPerUnit;
}

int value() {
    return range(std::numeric_limits<int>::max());
}

} // namespace Zumbrel::SystemRandom
