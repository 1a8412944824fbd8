#pragma once

#include "engine/core/Signal.h"
#include "game/data/eItem.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// One grant or spend of what the player holds.
struct BalanceChange {
    enum class eKind { Gold, Heart, Star, Item };

    eKind kind = eKind::Gold;
    /// Which item, for an item.
    eItem item{};
    BigInt before;
    BigInt after;
};

/// Tells whoever keeps accounts of what the player holds, as it changes.
struct Balances {
    Signal<const BalanceChange&> changed;
    /// Everything was read afresh from stored data: true for a copy from the cloud, false for the saved game at start.
    Signal<bool> loaded;
};

} // namespace Glimmerstep
