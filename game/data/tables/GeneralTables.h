#pragma once

#include "framework/tables/Table.h"
#include "game/data/tables/eTable.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

#include <string>

namespace Glimmerstep {

/// The rows of the Common table.
enum class eCommon {
    DefaultHeart = 1,
    MaxHeart = 2,
    MaxItem = 3,
    MakeBonusBlock = 4, ///< The most moves that bonus mode turns into special blocks.
    RouletteCount = 5,
    BonusBlockScore = 6,
    AdsMoveObjectSpeed = 7, ///< Seconds across the screen.
    DefaultGold = 8,
    GoldBoostTime = 9, ///< Seconds.
    PainterItemCount = 10,
    ComboBear = 11,    ///< The lowest combo that is cheered.
    RouletteTime = 12, ///< Minutes after midnight.
    ReviewDancerCount = 13,
    VersionCheckCount = 14,
    HeartChargeInterval = 15, ///< Seconds.
    HeartChargeLimit = 16,
    FaceBookLoginBonus = 17,
};

/// One tunable number, whole and not negative, in the three forms that its users want.
struct CommonRow : TableRow {
    static constexpr eTable kTable = eTable::Common;
    void parse(Cells& cells);

    int intValue = 0;
    BigInt bigIntValue;
    float floatVlaue = 0;
};
using CommonTable = Table<CommonRow>;

/// Where a template or a sound is found.
struct ResourceRow : TableRow {
    static constexpr eTable kTable = eTable::Resource;
    void parse(Cells& cells);

    std::string fullPath() const;

    std::string path;
    std::string fileName;
};
using ResourceTable = Table<ResourceRow>;

/// One text, in the language that was chosen when the table was loaded.
struct StringRow : TableRow {
    static constexpr eTable kTable = eTable::String;
    void parse(Cells& cells);

    std::string text;
};
using StringTable = Table<StringRow>;

} // namespace Glimmerstep
