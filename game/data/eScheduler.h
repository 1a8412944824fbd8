#pragma once

namespace Glimmerstep {

/// The kinds of timed work. The values are saved.
enum class eScheduler { Dancer = 0, Ads = 1, MoreGames = 2, Common = 3, GoldBoost = 4 };

} // namespace Glimmerstep
