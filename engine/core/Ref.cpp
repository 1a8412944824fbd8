/*
 * Raises the `logic_error` that following a null `Ref` ends in.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace Engine {

void throwNullRef() {
    throw std::logic_error("Followed a reference that is unset or whose target was destroyed");
}

} // namespace Engine
