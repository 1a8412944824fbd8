#pragma once

#include "framework/ads/AdsUnit.h"
#include "framework/tables/Table.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/data/tables/eTable.h"
#include "game/foundation/Glimmerstep.h"

#include <string>

namespace Glimmerstep {

enum class eDevice { None = 0, Android = 1, IOS = 2 };

/// What an advert network calls one of our advert units.
struct AdsIdRow : TableRow {
    static constexpr eTable kTable = eTable::AdsId;
    void parse(Cells& cells);

    AdsUnit::eCom com{};
    eDevice device{};
    AdsUnit::eUnit unit{};
    int unitIndex = 0;
    std::string appId;
    std::string unitId;
};

class AdsIdTable : public Table<AdsIdRow> {
public:
    const AdsIdRow* findRow(AdsUnit::eCom com, eDevice device, AdsUnit::eUnit unit, int unitIndex) const;
    /// Empty when the network has no row for that device.
    std::string getAppId(AdsUnit::eCom com, eDevice device) const;
};

/// The rules and the reward of one advert placement.
struct AdsSystemRow : TableRow {
    static constexpr eTable kTable = eTable::AdsSystem;
    void parse(Cells& cells);

    AdsUnit::eUnit adsType{};
    int adsUnitIndex = 0;
    int intervalTime = 0; ///< Seconds between two showings, or the cool-down of a reward.
    int intervalCount = 0;
    int rewardItemId = 0;
    int itemCount = 0;
    bool active = false;
    bool isAffectNoAds = false; ///< Not shown to a player who bought the adverts off.
};
using AdsSystemTable = Table<AdsSystemRow>;

} // namespace Glimmerstep
