/*
 * Turns a layer's name into its enumerator by its place in a list, which must follow the
 * enumeration's order.
 */
#include "engine/scene/Sorting.h"

#include <algorithm>
#include <array>

namespace Engine {

std::optional<SortingLayer> sortingLayerNamed(std::string_view name) {
    constexpr std::array kNames{"Background", "Default", "Effect", "UI", "Window", "Tutorial", "Curtain", "System"};
    // Catches a missing name, but not two swapped ones.
    static_assert(kNames.size() == std::size_t(SortingLayer::System) + 1);
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end())
        return std::nullopt;
    return SortingLayer(found - kNames.begin());
}

} // namespace Engine
