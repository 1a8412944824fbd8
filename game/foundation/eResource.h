/*
 * Gives names to fixed Resource ids and wraps such an id, or a plain number, in one type. Each
 * value is written out, so adding or moving a name does not shift the others. The values are
 * grouped in ranges by use, with gaps between them.
 */
#pragma once

namespace Glimmerstep {

/// The rows of the Resource table that the code names: templates and sounds.
enum class eResource {
    // Also what a value-initialized eResource holds.
    None = 0,

    // Shop and dancer buttons
    ShopDancerAccpetBtn = 1,
    ShopDancerDoneBtn = 2,
    ShopDecoBuyBtn = 3,
    ShopDecoSoldOutBtn = 4,
    ShopGoldBoxExtendBtn = 5,
    ShopGoldBoxFullBtn = 6,
    ShopHeartBuyBtn = 7,
    ShopInAppBuyBtn = 8,
    ShopAdsBtn = 9,
    ShopItemBuyBtn = 10,
    DancerShortCutAcceptBtn = 11,
    DancerShortCutUpgradeBtn = 12,
    DancerProgress = 13,
    AdsMoveObject = 14,
    DancerShortCutStageLockBtn = 15,

    // Item actions
    ItemBlockShuffle = 5000,

    // Music
    BgmClub1 = 8000,
    // The six club tracks are consecutive, 8000 to 8005.
    BgmClub2 = 8001,
    BgmClub3 = 8002,
    BgmClub4 = 8003,
    BgmClub5 = 8004,
    BgmClub6 = 8005,
    BgmPuzzle1 = 9000,
    BgmPuzzle2 = 9001,
    BgmPuzzle3 = 9002,
    BgmPuzzle4 = 9003,
    BgmWorldMap = 9004,
    BgmIntro = 9005,
    BgmGoldBoost = 9006,
    // Apart from the other puzzle tracks: counting four on from BgmPuzzle1 gives 9004, which is
    // BgmWorldMap.
    BgmPuzzle5 = 9007,

    // Sound effects
    SEBonusMode = 10000,
    SEClick = 10001,
    SECollectGoldBox = 10002,
    SEColorChanger = 10003,
    SEGetFinalStar = 10004,
    SEGetItem = 10005,
    SEGetStar = 10006,
    SEIncreaseMoves = 10007,
    SEItemBomb = 10008,
    SEItemHammer = 10009,
    SEItemPainter = 10010,
    SEItemShuffle = 10011,
    SELevelComplete = 10012,
    SEMakeMaking1 = 10013,
    SEMakeMaking2 = 10014,
    SEMakeMaking3 = 10015,
    SEMakeSlime = 10016,
    SEMatchBox = 10017,
    SEMatchBrick = 10018,
    // The five combo sounds are consecutive, so 10019 plus 0 to 4 stays among them.
    SEMatchCombo1 = 10019,
    SEMatchCombo2 = 10020,
    SEMatchCombo3 = 10021,
    SEMatchCombo4 = 10022,
    SEMatchCombo5 = 10023,
    SEMatchHoney = 10024,
    SEMatchIce = 10025,
    SEMatchSlime = 10026,
    SEMatchStuff = 10027,
    SEOpenWindow = 10028,
    SEPurchase = 10029,
    SEResultClear = 10030,
    SEResultFail = 10031,
    SEMatchMaking3 = 10032,
    SEBombTurnZero = 10033,
    SEDropEnd1 = 10034,
    SEDropEnd2 = 10035,
    SEIntroStartTouch = 10036,
    SELevelCompleteVoice = 10037,
    SELoading = 10038,
    // The numbers of this trio do not follow its names: 1 and 2 are 10039 and 10040, but 3 is
    // 10032.
    SEMatchMaking1 = 10039,
    SEMatchMaking2 = 10040,
    SERouletteRun = 10041,
    SERouletteStop = 10042,
    SESwap = 10043,
    SESwapFail = 10044,
    SEUpgrade = 10045,
    SEOutOfMoves = 10046,
    SEAvailable = 10047,
    SEMatchMissionBlock = 10048,
    SEIntroCut01 = 10049,
    SEIntroCut02 = 10050,
    SEIntroCut03 = 10051,
    SEIntroCut04 = 10052,
    SEIntroCut05 = 10053,
    SEIntroCut06 = 10054,
    SEIntroCut07 = 10055,
    SEIntroCut08 = 10056,
    // No name ends in 09, so this is 8 above SEIntroCut01, not 9.
    SEIntroCut10 = 10057,
    SERail = 10060,
    SEBearClap = 10061,

    // Play toasts
    UIMissionCompleteToast = 11000,
    UIMissionToast = 11001,
    UIStageClearAcceptToast = 11002,
    UIStageStartAcceptToast = 11003,
    UIBonusModeToast = 11004,

    // Club effects
    EffectDoubleSpeed = 12000,
};

/// A Resource id, named in the code or read from a table.
struct ResourceId {
    // Neither constructor is explicit, so a function that takes a ResourceId accepts a number or a
    // name as it is. The number is not checked against the names, as a table may hold ids that the
    // code does not name.
    constexpr ResourceId(int id) : value(id) {}
    // An enum class does not turn into int by itself, hence the cast: SEClick gives 10001.
    constexpr ResourceId(eResource id) : value(static_cast<int>(id)) {}

    int value;
};

} // namespace Glimmerstep
