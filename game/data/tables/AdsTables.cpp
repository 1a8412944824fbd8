/*
 * Turns the cells of the advert tables into rows and looks up network ids in them. Each parse
 * takes the cells from left to right, so its assignments have to stay in the order of the table's
 * columns.
 */
#include "game/data/tables/AdsTables.h"

namespace Glimmerstep {

void AdsIdRow::parse(Cells& cells) {
    com = cells.toEnum<AdsUnit::eCom>();
    device = cells.toEnum<eDevice>();
    unit = cells.toEnum<AdsUnit::eUnit>();
    unitIndex = cells.toInt();
    appId = cells.toString();
    unitId = cells.toString();
}

const AdsIdRow* AdsIdTable::findRow(AdsUnit::eCom com, eDevice device, AdsUnit::eUnit unit, int unitIndex) const {
    return Table::findRow([&](const AdsIdRow& row) {
        return row.com == com && row.device == device && row.unit == unit && row.unitIndex == unitIndex;
    });
}

std::string AdsIdTable::getAppId(AdsUnit::eCom com, eDevice device) const {
    // Ignores unit and unitIndex, so the first row of that network and device gives the app id.
    const AdsIdRow* found = Table::findRow([&](const AdsIdRow& row) { return row.com == com && row.device == device; });
    return found ? found->appId : "";
}

void AdsSystemRow::parse(Cells& cells) {
    adsType = cells.toEnum<AdsUnit::eUnit>();
    adsUnitIndex = cells.toInt();
    intervalTime = cells.toInt();
    intervalCount = cells.toInt();
    rewardItemId = cells.toInt();
    itemCount = cells.toInt();
    active = cells.toInt() == 1;
    isAffectNoAds = cells.toInt() == 1;
}

} // namespace Glimmerstep
