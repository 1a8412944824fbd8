#pragma once

#include "framework/tables/Table.h"
#include "game/data/eItem.h"
#include "game/data/tables/BlockTables.h"
#include "game/data/tables/eTable.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmerstep {

enum class ePriceType { Gold = 0, Star = 1, Ads = 2, InApp = 3 };

/// Gold for an advert or for a store purchase.
struct GoldShopRow : TableRow {
    static constexpr eTable kTable = eTable::GoldShop;
    void parse(Cells& cells);

    std::string TexName;
    int ItemCount = 0;
    ePriceType PriceType = ePriceType::Gold;
    int InAppId = 0;
    int adsRewardId = 0;
};
using GoldShopTable = Table<GoldShopRow>;

/// Hearts for an advert or for gold.
struct HeartShopRow : TableRow {
    static constexpr eTable kTable = eTable::HeartShop;
    void parse(Cells& cells);

    std::string TexName;
    int ItemCount = 0;
    BigInt Price;
    ePriceType PriceType = ePriceType::Gold;
    int adsRewardId = 0;
};
using HeartShopTable = Table<HeartShopRow>;

struct ItemShopRow : TableRow {
    static constexpr eTable kTable = eTable::ItemShop;
    void parse(Cells& cells);

    std::string TexName;
    int nameId = 0;
    int descId = 0;
    int ItemCount = 0;
    BigInt Price;
    ePriceType PriceType = ePriceType::Gold;
    eItem ItemType = eItem::None;
};
using ItemShopTable = Table<ItemShopRow>;

/// The boosts on offer before one stage, whose id the row has.
struct BoostItemShopRow : TableRow {
    static constexpr eTable kTable = eTable::BoostItemShop;
    void parse(Cells& cells);

    struct BoostItem {
        int index = 0;
        eBlockMakeType makeType = eBlockMakeType::Normal; ///< The special block that it puts on the board.
        BigInt boostBlockPrice;
    };

    std::array<BoostItem, 3> boostItems;
    ePriceType priceType = ePriceType::Gold;
};
using BoostItemShopTable = Table<BoostItemShopRow>;

/// One product of the store.
struct InAppRow : TableRow {
    static constexpr eTable kTable = eTable::InApp;
    void parse(Cells& cells);

    // The rows that the screens offer by themselves.
    static constexpr int kNoAds = 1;
    static constexpr int kStarPack = 10;
    static constexpr int kPackageSet = 11;
    static constexpr int kItemPackage = 12;

    int RewardItemId = 0; ///< 0 or less is none.
    std::string productId;
    std::string appleProductId;
    int StorePrice = 0; ///< In cents.
    int ItemCount = 0;
    int BonusCount = 0;
    int BonusType = 0;
    bool OnlyOnce = false;
};

class InAppTable : public Table<InAppRow> {
public:
    std::vector<std::string> getAllProductIds() const;
    const InAppRow* getRowByProductId(std::string_view productId) const;
};

} // namespace Glimmerstep
