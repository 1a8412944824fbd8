#pragma once

#include "framework/core/IntKey.h"
#include "game/data/eString.h"
#include "game/foundation/Glimmerstep.h"

#include <fmt/format.h>

#include <string>

namespace Glimmerstep {

/// The texts that the player reads, in the player's language. An id is a cell of another table, or a member of
/// `eString` or of a screen's own enum.
namespace StringHelper {

/// A missing text is logged as an error and reads as its id.
std::string get(IntKey id);

/// A text whose placeholders do not fit the arguments is logged as an error and reads as it stands.
std::string format(IntKey id, fmt::format_args arguments);

/// The text with {0}, {1} ... filled in.
template <class First, class... Others>
std::string get(IntKey id, const First& first, const Others&... others) {
    return format(id, fmt::make_format_args(first, others...));
}

/// "You need more <item>", and the question whether to go to the shop.
std::string getGoShopByEnough(eString item);
std::string getGoShopByEnoughGold();
std::string getGoShopByEnoughHeart();

} // namespace StringHelper

} // namespace Glimmerstep
