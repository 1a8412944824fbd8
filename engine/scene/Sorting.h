#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace Engine {

/// From back to front.
enum class SortingLayer { Background, Default, Effect, UI, Window, Tutorial, Curtain, System };

/// The layer whose enumerator is spelled `name`, for tables that name one.
std::optional<SortingLayer> sortingLayerNamed(std::string_view name);

/// Higher is drawn later and pressed first. Among equals the hierarchy decides: parents first, then children in order.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

} // namespace Engine
