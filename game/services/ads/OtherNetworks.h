#pragma once

#include "framework/ads/AdsUnit.h"
#include "game/foundation/Glimmerstep.h"

// Units of the networks that the AdsId table can name but the game does not use. They never load and never show.

namespace Glimmerstep {

/// A unit of `Network` that is of one kind.
template <class Network, AdsUnit::eUnit kind>
class AdsUnitOfKind : public Network {
public:
    AdsUnit::eUnit unitType() const override { return kind; }
};

class ColonyAds : public AdsUnit {
public:
    eCom comType() const override { return eCom::AdColony; }
};
class ColonyAdsReward : public AdsUnitOfKind<ColonyAds, AdsUnit::eUnit::Reward> {};

class StoreAds : public AdsUnit {
public:
    eCom comType() const override { return eCom::AdStoreAds; }
};
class StoreAdsVideo : public AdsUnitOfKind<StoreAds, AdsUnit::eUnit::Interstitial> {};
class StoreAdsRewardVideo : public AdsUnitOfKind<StoreAds, AdsUnit::eUnit::Reward> {};

class AdAppLovin : public AdsUnit {
public:
    eCom comType() const override { return eCom::AppLovin; }
};
class AdAppLovinInterstitial : public AdsUnitOfKind<AdAppLovin, AdsUnit::eUnit::Interstitial> {};
class AdAppLovinReward : public AdsUnitOfKind<AdAppLovin, AdsUnit::eUnit::Reward> {};

/// Where that network's events would arrive, and their names.
class AdAppLovinEvent : public Component {};

namespace AppLovinEventString {
inline constexpr const char* DoneReward = "DoneReward";
inline constexpr const char* DoneInterstitial = "DoneInterstitial";
inline constexpr const char* LoadInterstitialFailed = "LoadInterstitialFailed";
inline constexpr const char* LoadRewardedFailed = "LoadRewardedFailed";
inline constexpr const char* UserClosedEarly = "UserClosedEarly";
inline constexpr const char* RewardOver = "RewardOver";
inline constexpr const char* RewardRejected = "RewardRejected";
inline constexpr const char* RewardTimeOut = "RewardTimeOut";
} // namespace AppLovinEventString

} // namespace Glimmerstep
