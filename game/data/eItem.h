#pragma once

#include <array>

namespace Glimmerstep {

/// The items that can be used during a stage. The values are the ids of the Item table.
enum class eItem { None = 0, Hammer = 1, ChangeColor = 2, Shuffle = 3, ChangeBlock = 4, DestroyCross = 5 };

inline constexpr std::array kItems = {eItem::Hammer, eItem::ChangeColor, eItem::Shuffle, eItem::ChangeBlock,
                                      eItem::DestroyCross};

constexpr bool isItemId(int id) {
    return id >= static_cast<int>(eItem::None) && id <= static_cast<int>(eItem::DestroyCross);
}

} // namespace Glimmerstep
