#pragma once

#include "framework/tables/Table.h"
#include "game/data/tables/eTable.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

#include <string>

namespace Glimmerstep {

struct ClubRow : TableRow {
    static constexpr eTable kTable = eTable::Club;
    void parse(Cells& cells);

    int ResourceId = 0; ///< The room's template.
    std::string ClubTexName;
    int ClubNameIdx = 0;
    int ClubDescIdx = 0;
    bool IsBuy = false; ///< Owned from the start.
    int ClubGoldBoxMaxLevel = 0;
    BigInt ClubPrice;
    int OpenConditionClubIdx = 0; ///< The club whose dancers must all be owned first.
    int resourceBgmId = 0;
    std::string clubNumIconName;
};
using ClubTable = Table<ClubRow>;

/// One level of one club's gold box.
struct ClubGoldBoxRow : TableRow {
    static constexpr eTable kTable = eTable::ClubGoldBox;
    void parse(Cells& cells);

    int ClubIdx = 0;
    int Level = 0;
    BigInt MaxGold;
    std::string ShopTexName;
    BigInt Price; ///< Of the level after this one.
};

class ClubGoldBoxTable : public Table<ClubGoldBoxRow> {
public:
    /// Null when the club has no such level.
    const ClubGoldBoxRow* findLevel(int clubId, int level) const;
    /// 0 when the club has no box.
    int getGoldBoxMaxLevel(int clubId) const;
    /// Empty when the club has no such level.
    std::string getShopTexName(int clubId, int level) const;
};

/// A dancer. The two rates are what each level above the first adds.
struct DancerRow : TableRow {
    static constexpr eTable kTable = eTable::Dancer;
    void parse(Cells& cells);

    int ClubIdx = 0;
    int ResourceId = 0;
    int DancerNameIdx = 0;
    int DancerDescIdx = 0;
    std::string ShopTexName;
    int AcceptPrice = 0; ///< In stars.
    BigInt CollectGold;
    int CollectGoldRate = 0;
    BigInt LevelUpPrice;
    int LevelUpPriceRate = 0;
    int CollectInterval = 0; ///< Seconds.
    int MaxLevel = 0;
    bool IsBuy = false;       ///< Owned from the start.
    int conditionStageId = 0; ///< The stage to clear first; 0 or less is none.
};

class DancerTable : public Table<DancerRow> {
public:
    /// The first dancer whom that stage unlocks, or null.
    const DancerRow* getRowByStageConditionId(int stageId) const;
    bool containStageConditionByStageId(int stageId) const { return getRowByStageConditionId(stageId) != nullptr; }
};

struct DecoRow : TableRow {
    static constexpr eTable kTable = eTable::Deco;
    void parse(Cells& cells);

    int ClubIdx = 0;
    int DecoNameIdx = 0;
    std::string ShopTexName;
    int Rate = 0; ///< The gold that it adds to each collection in its club.
    int BuffType = 0;
    BigInt Price;
    bool IsBuy = false; ///< Owned from the start.
    int activeResourceId = 0;
    int inactiveResourceId = 0;
    int openConditionDecoId = 0; ///< The decoration to own first; 0 or less is none.
};
using DecoTable = Table<DecoRow>;

} // namespace Glimmerstep
