#pragma once

#include "engine/core/Time.h"
#include "game/foundation/Glimmerstep.h"

#include <string>

namespace Glimmerstep {

/// Spans of time as text. The leading number is the whole span in its unit, so it may pass 24 or 60. Seconds that
/// are below 1 or not finite read as zero.
namespace TimeHelper {

/// "2 D 5 H", or "23 H" below one day.
std::string TimeSpan_DDHH(TimeSpan time);
/// "26:03:07"
std::string TimeSpan_HHMMSS(TimeSpan time);
std::string TimeSpan_HHMMSS(float timeSec);
/// "26:03"
std::string TimeSpan_HHMM(TimeSpan time);
std::string TimeSpan_HHMM(float timeSec);
/// "2:05"
std::string TimeSpan_MMSS(TimeSpan time);
std::string TimeSpan_MMSS(float timeSec);
/// "02:05"
std::string TimeSpan_MMSS_00(float timeSec);

} // namespace TimeHelper

} // namespace Glimmerstep
