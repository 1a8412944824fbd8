/*
 * Fills the number, resource and text rows from their cells, in column order.
 */
#include "game/data/tables/GeneralTables.h"

#include "framework/core/FileHelper.h"
#include "game/foundation/settings/GameSettings.h"

namespace Glimmerstep {

void CommonRow::parse(Cells& cells) {
    intValue = cells.toInt();
    // Steps back so that the same cell is read twice, first as int and then as BigInt.
    cells.back();
    bigIntValue = cells.toBigInt();
    floatVlaue = static_cast<float>(intValue);
}

void ResourceRow::parse(Cells& cells) {
    path = cells.toString();
    fileName = cells.toString();
}

std::string ResourceRow::fullPath() const {
    return FileHelper::combine(path, fileName);
}

void StringRow::parse(Cells& cells) {
    // Language 2 skips two texts and takes the third.
    cells.skip(static_cast<std::size_t>(GameSettings::instance().app.language));
    text = cells.toString(true);
}

} // namespace Glimmerstep
