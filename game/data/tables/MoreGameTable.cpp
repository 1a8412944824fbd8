/*
 * Reads one entry's cells from left to right, so the statements must keep the order of the
 * columns.
 */
#include "game/data/tables/MoreGameTable.h"

namespace Glimmerstep {

void MoreGameRow::parse(Cells& cells) {
    spriteName = cells.toString();
    gameType = cells.toEnum<eMoreGame>();
    coolTime = cells.toInt();
    rewardItemId = cells.toInt();
    itemCount = cells.toInt();
    active = cells.toInt() > 0;
    googleUrl = cells.toString();
    appleUrl = cells.toString();
}

} // namespace Glimmerstep
