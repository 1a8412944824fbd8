/*
 * Turns cells into shop offers and store products, and looks products up by their store id. Each
 * parse reads from left to right, so the reads must keep the order of the columns. A gold offer
 * carries no price of its own but the id of an InApp row, while heart, item and boost offers hold
 * theirs as BigInt.
 */
#include "game/data/tables/ShopTables.h"

namespace Glimmerstep {

void GoldShopRow::parse(Cells& cells) {
    TexName = cells.toString();
    ItemCount = cells.toInt();
    PriceType = cells.toEnum<ePriceType>();
    InAppId = cells.toInt();
    adsRewardId = cells.toInt();
}

void HeartShopRow::parse(Cells& cells) {
    TexName = cells.toString();
    ItemCount = cells.toInt();
    Price = cells.toBigInt();
    PriceType = cells.toEnum<ePriceType>();
    adsRewardId = cells.toInt();
}

void ItemShopRow::parse(Cells& cells) {
    TexName = cells.toString();
    nameId = cells.toInt();
    descId = cells.toInt();
    ItemCount = cells.toInt();
    Price = cells.toBigInt();
    PriceType = cells.toEnum<ePriceType>();
    ItemType = cells.toEnum<eItem>();
}

void BoostItemShopRow::parse(Cells& cells) {
    // Three pairs of block type and price come first, then one price type that holds for all
    // three.
    for (int index = 0; BoostItem & boost : boostItems) {
        boost.index = index++;
        boost.makeType = cells.toEnum<eBlockMakeType>();
        boost.boostBlockPrice = cells.toBigInt();
    }
    priceType = cells.toEnum<ePriceType>();
}

void InAppRow::parse(Cells& cells) {
    RewardItemId = cells.toInt();
    productId = cells.toString();
    appleProductId = cells.toString();
    StorePrice = cells.toInt();
    ItemCount = cells.toInt();
    BonusCount = cells.toInt();
    BonusType = cells.toInt();
    // Only 1 sets this flag; any other number leaves it false.
    OnlyOnce = cells.toInt() == 1;
}

// Keeps the order of the rows, along with any empty or repeated ids.
std::vector<std::string> InAppTable::getAllProductIds() const {
    std::vector<std::string> ids;
    for (const InAppRow& product : *this)
        ids.push_back(product.productId);
    return ids;
}

// Gives null when no product has exactly this id.
const InAppRow* InAppTable::getRowByProductId(std::string_view productId) const {
    return findRow([&](const InAppRow& product) { return product.productId == productId; });
}

} // namespace Glimmerstep
