#pragma once

#include <array>

// The fixed names of templates, sprites, animations and analytics events.

namespace Glimmerstep {

/// Template paths of the windows. The window manager knows a window by the last part of its path.
namespace eWindow {
inline constexpr const char* Dancer = "Scene/Lobby/DancerWindow/UIDancerWindow";
inline constexpr const char* Statistics = "Scene/Lobby/StatisticsWindow/UIStatisticsWindow";
inline constexpr const char* LobbyShop = "Scene/Lobby/LobbyShopWindow/UILobbyShopWindow";
inline constexpr const char* Club = "Scene/Lobby/ClubWindow/UIClubWindow";
inline constexpr const char* Heart = "Scene/Lobby/HeartWindow/UIHeartWindow";
inline constexpr const char* Gold = "Scene/Lobby/GoldWindow/UIGoldWindow";
inline constexpr const char* Stage = "Scene/WorldMap/UIStageWindow/UIStageWindow";
inline constexpr const char* BoostShop = "Scene/WorldMap/UIBoostShopWindow/UIBoostShopWindow";
inline constexpr const char* OutOfMoves = "Scene/Play/UIOutOfMovesWindow/UIOutOfMovesWindow";
inline constexpr const char* PlayOut = "Scene/Play/UIPlayOutWindow/UIPlayOutWindow";
inline constexpr const char* Message = "Message/UIMessageWindow";
inline constexpr const char* Item = "Scene/WorldMap/UIItemShopWindow/UIItemShopWindow";
inline constexpr const char* Option = "Option/UIOptionWindow";
inline constexpr const char* Coupon = "Coupon/UICouponWindow";
inline constexpr const char* Roulette = "Roulette/UIRouletteWindow";
inline constexpr const char* MoreGames = "MoreGame/UIMoreGamesWindow";
inline constexpr const char* Tip = "Tip/UITipWindow";
inline constexpr const char* Pause = "Message/UIPauseMessageWindow";
inline constexpr const char* NotEnough = "Message/UINotEnoughMessageWindow";
inline constexpr const char* AcquireItem = "Message/UIAcquireItemMessageWindow";
} // namespace eWindow

/// Sprites that the code picks by itself; the others are named by the tables and the layouts.
namespace eSprite {
inline constexpr const char* IconGold = "icon_goldcoin";
inline constexpr const char* IconStar = "icon_bluestar";
inline constexpr const char* IconHeart = "icon_heart";
inline constexpr const char* IconItems = "Icon_totalitem";
inline constexpr const char* IconBgmOn = "option_bgmOn";
inline constexpr const char* IconBgmOff = "option_bgmOff";
inline constexpr const char* IconSEOn = "option_soundOn";
inline constexpr const char* IconSEOff = "option_soundOff";
inline constexpr const char* BtnShopBuy = "Btn_barshop_buy";
inline constexpr const char* BtnShopNot = "Btn_barshop_not";
} // namespace eSprite

/// The icons of the stage window's three boosts, by position.
namespace eSpriteBoostName {
inline constexpr std::array<const char*, 3> Names = {"boostitem_lineboom", "boostitem_canboom", "chip_exchange_m5"};
} // namespace eSpriteBoostName

/// Pool names of the effects.
namespace ePoolEffect {
inline constexpr const char* BlockScoreEffect = "Eff_BlockScore";
inline constexpr const char* DancerGoldGainEffect = "Eff_DancerGoldGain";
inline constexpr const char* BlockMatchLineEffect = "Eff_Match_Line";
inline constexpr const char* BlockMatchCanEffect = "Eff_Match_Can";
inline constexpr const char* MoneyBoxEffect = "Eff_ChangeMoneyBox";
inline constexpr const char* UpgradeCharacter = "Eff_UpgradeCharacter";
inline constexpr const char* BuyCharacter = "Eff_BuyCharacter";
inline constexpr const char* ItemPaintingHoEffect = "Eff_PaintingLine_Horizon";
inline constexpr const char* ItemPaintingVerEffect = "Eff_PaintingLine_Vertical";
inline constexpr const char* ChangeSymbolEffect = "Eff_Change_Symbol";
inline constexpr const char* TornadoBasicSymbolEffect = "Eff_Tornado_Basic";
inline constexpr const char* TornadoBombSymbolEffect = "Eff_Tornado_Bomb";
inline constexpr const char* ItemDestroyCross = "Eff_Cross_Bomb";
inline constexpr const char* SymbolTouch = "Eff_SymbolTouch";
} // namespace ePoolEffect

/// Tags of the objects that lower layers look up in a scene.
namespace eTag {
/// The play screen's holder of the field effects that are drawn on the screen rather than on the board.
inline constexpr const char* FieldEffectHolder = "FieldEffectHolder";
} // namespace eTag

/// Pool names of the icons that fly to a counter.
namespace eGainEventName {
inline constexpr const char* GoodsItemGain = "UIGoodsItemObject";
inline constexpr const char* BlockItemGain = "UIBlockItemObject";
} // namespace eGainEventName

/// The states of a block's animator.
namespace eBlockAnimationName {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* DropEnd = "DropEnd";
inline constexpr const char* DoneMatching = "DoneMatching";
inline constexpr const char* MakeBlock = "MakeBlock";
inline constexpr const char* Assistant = "Assistant";
inline constexpr const char* TurnEnd = "TurnEnd";
} // namespace eBlockAnimationName

/// Analytics events, and the parameters that they carry.
namespace eAnalytics {
inline constexpr const char* EventAds = "EventAds";
inline constexpr const char* EventCoupon = "EventCoupon";
inline constexpr const char* EventSaveData = "EventSaveData";
inline constexpr const char* EventLoadData = "EventLoadData";
inline constexpr const char* EventMoreGames = "EventMoreGames";
inline constexpr const char* EventShop = "EventShop";
inline constexpr const char* EventStageStart = "EventStageStart";
inline constexpr const char* EventStageComplete = "EventStageComplete";
inline constexpr const char* EventStageFail = "EventStageFail";
inline constexpr const char* ParameterAds = "ParameterAds";
inline constexpr const char* ParameterBuyClub = "ParameterBuyClub";
inline constexpr const char* ParameterBuyGold = "ParameterBuyGold";
inline constexpr const char* ParameterBuyHeart = "ParameterBuyHeart";
inline constexpr const char* ParameterBuyPuzzleItem = "ParameterBuyPuzzleItem";
inline constexpr const char* ParameterBuyDancer = "ParameterBuyDancer";
inline constexpr const char* ParameterBuyDeco = "ParameterBuyDeco";
inline constexpr const char* ParameterBuyStar = "ParameterBuyStar";
inline constexpr const char* ParameterMoreGame = "ParameterMoreGame";
} // namespace eAnalytics

} // namespace Glimmerstep
