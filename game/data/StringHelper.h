#pragma once

#include "game/data/eString.h"
#include <fmt/format.h>
#include <string>
#include <type_traits>

namespace Glimmerstep {

/// A row of the String table: an id read from another table, or a member of `eString` or of a screen's own enum.
struct StringId {
    constexpr StringId(int id) : value(id) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr StringId(Enum id) : value(static_cast<int>(id)) {}

    int value;
};

/// The texts that the player reads, in the player's language.
namespace StringHelper {

/// A missing text is logged as an error and reads as its id.
std::string get(StringId id);

/// A text whose placeholders do not fit the arguments is logged as an error and reads as it stands.
std::string format(StringId id, fmt::format_args arguments);

/// The text with {0}, {1} ... filled in.
template <class First, class... Others>
std::string get(StringId id, const First& first, const Others&... others) {
    return format(id, fmt::make_format_args(first, others...));
}

/// "You need more <item>", and the question whether to go to the shop.
std::string getGoShopByEnough(eString item);
std::string getGoShopByEnoughGold();
std::string getGoShopByEnoughHeart();

} // namespace StringHelper

} // namespace Glimmerstep
