#pragma once

#include "game/data/tables/RewardTables.h"

#include <string>

namespace Glimmerstep {

/// The older layout of a more-games entry, which named its own reward. No table is loaded in it.
struct MoreGameRow : TableRow {
    void parse(Cells& cells);

    std::string spriteName;
    eMoreGame gameType = eMoreGame::None;
    int coolTime = 0;
    int rewardItemId = 0;
    int itemCount = 0;
    bool active = false;
    std::string googleUrl;
    std::string appleUrl;
};
using MoreGameTable = Table<MoreGameRow>;

} // namespace Glimmerstep
