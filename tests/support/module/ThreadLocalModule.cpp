// A library that the leak check's test loads at run time, as the graphics driver loads its own: each thread that
// reaches its variable gets a block of its own from malloc.

#include <array>
#include <cstddef>

namespace {

thread_local std::array<void*, 3> t_slots{};

} // namespace

extern "C" {

/// Known without reaching the variable, so without a block yet.
std::size_t threadLocalSize() {
    return sizeof(t_slots);
}

/// Reaches the variable, which gives this thread its block on the first call.
void* threadLocalSlots() {
    return t_slots.data();
}
}
