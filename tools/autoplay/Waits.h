#pragma once

#include "framework/encoding/Json.h"

#include <vector>

namespace Glimmerstep::Autoplay {

/// One return to the clubs: what the player could buy on arrival, and what they kept.
struct Visit {
    int seed = 0;
    float playMinutes = 0;
    int stage = 0;
    int clubs = 0;
    /// All the gold on arrival, with what waited in the boxes.
    Platform::BigInt gold;
    /// What was left after spending.
    Platform::BigInt keptGold;
    /// What the dancers earn while their boxes have room, and the boxes that were full on arrival.
    Platform::BigInt goldPerMinute;
    int fullBoxes = 0;
    /// The cheapest thing on sale for gold, and its price; empty when nothing is.
    std::string cheapest;
    Platform::BigInt cheapestPrice;
    /// Something that could be bought on arrival, for gold or stars; empty when nothing could.
    std::string affordable;
    /// Until the next visit at which something could be bought, or until the end.
    float minutesToNext = 0;

    JSON_FIELDS(seed, playMinutes, stage, clubs, gold, keptGold, goldPerMinute, fullBoxes, cheapest, cheapestPrice,
                affordable, minutesToNext)
};

/// A stretch of play from one visit at which something could be bought to the next.
struct Wait {
    int seed = 0;
    float waitMinutes = 0;
    float fromMinute = 0;
    int stage = 0;
    int clubs = 0;
    /// The gold that sat unspent meanwhile, and what could be bought at the end; empty when the career ended first.
    Platform::BigInt keptGold;
    std::string then;

    JSON_FIELDS(seed, waitMinutes, fromMinute, stage, clubs, keptGold, then)
};

/// Fills in each visit's `minutesToNext`, rounds its minutes to tenths, and gives every wait, the longest first. A
/// career ends at `endMinutes`.
std::vector<Wait> findWaits(std::vector<Visit>& visits, float endMinutes);

} // namespace Glimmerstep::Autoplay
