#pragma once

#include "engine/core/Time.h"
#include "game/foundation/Glimmerstep.h"
#include <optional>
#include <string>
#include <string_view>

namespace Glimmerstep {

/// Dates as the saved records hold them: "2031-05-17T21:04:09", whatever the player's language.
namespace SaveDate {

std::string format(DateTime time);
std::optional<DateTime> tryParse(std::string_view text);
/// For a date that a record has taken in, which always parses. Anything else throws.
DateTime parse(std::string_view text);

} // namespace SaveDate

} // namespace Glimmerstep
