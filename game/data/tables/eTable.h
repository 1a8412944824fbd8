#pragma once

namespace Glimmerstep {

/// The keys of the game's tables. Each row class names its own as `kTable`.
enum class eTable {
    Block,
    Stage,
    String,
    MatchRule,
    Club,
    Dancer,
    Deco,
    HeartShop,
    ItemShop,
    InApp,
    AdsSystem,
    AdsId,
    Item,
    ClubGoldBox,
    GoldShop,
    MixMatchRule,
    BlockInit,
    MakingRule,
    DamageBlock,
    BlockAction,
    WorldMap,
    BlockEffect,
    BoostItemShop,
    Resource,
    Common,
    RewardItem,
    Roulette,
    RouletteRandOffest,
    AdsMoveObject,
    Coupon,
    MoreGames,
    MoreGamesReward,
    PackageItem,
    Tutorial,
};

} // namespace Glimmerstep
