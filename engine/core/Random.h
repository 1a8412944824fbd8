#pragma once

#include <cstdint>

namespace Engine {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

    /// Uniform in [min, max); min when the range is empty.
    int range(int min, int max);
    /// Uniform in [min, max], both ends possible.
    float range(float min, float max);
    std::uint64_t next();

private:
    std::uint64_t m_state;
};

/// The source for everything that decides the game.
Random& randomSource();
/// The source for looks alone, so that adding a sparkle never changes what drops next.
Random& cosmeticRandom();

} // namespace Engine
