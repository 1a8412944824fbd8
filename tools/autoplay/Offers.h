#pragma once

#include "platform/BigInt.h"

#include <string>
#include <vector>

namespace Glimmerstep {
struct DancerRow;
}

namespace Glimmerstep::Autoplay {

/// Something on sale for gold whose conditions are met, whether or not the player has the gold.
struct Offer {
    enum class Kind { Upgrade, Decoration, GoldBox, Club };

    Kind kind = Kind::Upgrade;
    /// The dancer, the decoration or the club.
    int id = 0;
    /// Where it is bought: its club, or the club itself.
    int club = 0;
    Platform::BigInt price;

    /// Such as "dancer 5 to level 3".
    std::string name() const;
};

/// What the dancers owned earn in a minute, decorations included, while their boxes have room.
Platform::BigInt goldPerMinute();
/// Cheapest first.
std::vector<Offer> goldOffers();
/// The dancers that the player could hire now, with the stars held.
std::vector<const DancerRow*> affordableHires();

} // namespace Glimmerstep::Autoplay
