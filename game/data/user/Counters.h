#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Glimmerstep {

/// Adds to a counter that stops at `limit` and cannot overflow.
constexpr int countUp(int count, int amount, int limit = std::numeric_limits<int>::max()) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + amount, limit));
}

/// Takes from a counter that stops at 0.
constexpr int countDown(int count, int amount) {
    return count > amount ? count - amount : 0;
}

} // namespace Glimmerstep
