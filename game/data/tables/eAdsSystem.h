#pragma once

namespace Glimmerstep {

/// The places where the game shows an advert. The values are the ids of the AdsSystem table.
enum class eAdsSystem {
    GoldBoost = 1,
    RouletteCount = 2,
    ShopGold = 3,
    ShopHeart = 4,
    PlayMoves = 5,
    MoveObject = 6,
    ItemHammer = 7,
    ItemChangeColor = 8,
    ItemShuffle = 9,
    ItemChangeBlock = 10,
    ItemDestroyCross = 11,
    AdsInterstitialBySeconds = 12,
    AdsByPlayCount = 13,
    StageWindowStar = 14,
    StageWindowGold = 15,
    StageWindowHeart = 16,
    NotEnoughWindowGold = 17,
    NotEnoughWindowHeart = 18,
    Pause = 19,
};

} // namespace Glimmerstep
