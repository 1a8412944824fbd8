#pragma once

#include "framework/tables/Table.h"
#include "game/data/eItem.h"
#include "game/data/tables/eTable.h"
#include "game/foundation/Glimmerstep.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmerstep {

enum class eRewardItemType {
    None = 0,
    Gold = 1,
    Heart = 2,
    Item = 3,
    Random = 4, ///< The roulette draws again.
    Star = 5,
    Package = 6,
};

/// The rows of the PackageItem table.
enum class ePackeageItemType { None = 0, PackageCoupon = 1, PackageSet = 2, ItemPackage = 3 };

enum class eMoreGame { None = 0, Skyvetta = 1, Brineclaw = 2, Tilemoth = 3, Halvoric = 100, FaceBook = 101 };

/// One kind of reward. Whatever hands something out names one of these and an amount.
struct RewardItemRow : TableRow {
    static constexpr eTable kTable = eTable::RewardItem;
    void parse(Cells& cells);

    std::string spriteName;
    int nameId = 0;
    eRewardItemType rewardItemType = eRewardItemType::None;
    eItem itemId = eItem::None;
    int packageItemId = 0;
};

class RewardItemTable : public Table<RewardItemRow> {
public:
    /// The first reward of exactly that kind, or 0.
    int getIdByType(eRewardItemType type, eItem itemId = eItem::None) const { return findId(type, itemId, 0); }
    int getIdByType(eRewardItemType type, ePackeageItemType packageId) const {
        return findId(type, eItem::None, static_cast<int>(packageId));
    }

private:
    int findId(eRewardItemType type, eItem itemId, int packageItemId) const;
};

struct PackageItemRow : TableRow {
    static constexpr eTable kTable = eTable::PackageItem;
    void parse(Cells& cells);

    struct Content {
        int rewardItemId = 0;
        int itemCount = 0;
    };

    std::vector<Content> contents;
    /// How many sets of the five items it lists, which the reward window shows beside its all-items icon.
    int itemCount = 0;
};
using PackageItemTable = Table<PackageItemRow>;

/// One prize of a weighted draw.
struct PrizeRow : TableRow {
    void parse(Cells& cells);

    int rewardItemId = 0;
    int itemCount = 0;
    float probability = 0; ///< Its weight.
};

template <class Row>
class PrizeTable : public Table<Row> {
public:
    /// The rarest prize first.
    std::vector<const Row*> sortedByProbability() const {
        auto prizes = this->findRows([](const Row&) { return true; });
        std::ranges::stable_sort(prizes, {}, &Row::probability);
        return prizes;
    }
};

/// One sector of the wheel; the ids are 1 to 8.
struct RouletteRow : PrizeRow {
    static constexpr eTable kTable = eTable::Roulette;
};
using RouletteTable = PrizeTable<RouletteRow>;

/// A prize of the flying advert button.
struct AdsMoveObjectRow : PrizeRow {
    static constexpr eTable kTable = eTable::AdsMoveObject;
};
using AdsMoveObjectTable = PrizeTable<AdsMoveObjectRow>;

/// A prize for visiting another game.
struct MoreGamesRewardRow : PrizeRow {
    static constexpr eTable kTable = eTable::MoreGamesReward;
};
using MoreGamesRewardTable = PrizeTable<MoreGamesRewardRow>;

/// A bonus on the amount of a roulette prize.
struct RouletteRandOffsetRow : TableRow {
    static constexpr eTable kTable = eTable::RouletteRandOffest;
    void parse(Cells& cells);

    int offset = 0;
    float probability = 0;
};
using RouletteRandOffsetTable = Table<RouletteRandOffsetRow>;

struct CouponRow : TableRow {
    static constexpr eTable kTable = eTable::Coupon;
    void parse(Cells& cells);

    std::string coupon;
    int rewardItemId = 0;
    int itemCount = 0;
};

class CouponTable : public Table<CouponRow> {
public:
    /// The row with exactly that code, or null.
    const CouponRow* tryGetRow(std::string_view coupon) const;
};

/// One entry of the more-games list.
struct MoreGamesRow : TableRow {
    static constexpr eTable kTable = eTable::MoreGames;
    void parse(Cells& cells);

    /// Stands in a cell for no sprite or no link.
    static constexpr std::string_view kNone = "null";

    std::string spriteName;
    int layoutIndex = 0;
    eMoreGame gameType = eMoreGame::None;
    int coolTime = 0; ///< Seconds before it rewards again.
    bool active = false;
    std::string googleUrl;
    std::string appleUrl;
};
using MoreGamesTable = Table<MoreGamesRow>;

} // namespace Glimmerstep
