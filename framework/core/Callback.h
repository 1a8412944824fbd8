#pragma once

#include <functional>
#include <utility>

namespace Zumbrel {

/// Calls an optional callback. It calls a copy, so the callback is free to replace or clear the original.
template <class... Parameters, class... Args>
void callIfSet(const std::function<void(Parameters...)>& callback, Args&&... args) {
    if (const auto copy = callback)
        copy(std::forward<Args>(args)...);
}

} // namespace Zumbrel
