#pragma once

#include "framework/ads/AdsManager.h"
#include "game/services/ads/GameAdsSystem.h"
#include "platform/services/Adverts.h"

namespace Glimmerstep {

enum class eDevice;

/// The game's adverts. Screens ask for a placement and hear exactly one answer; one full-screen advert shows at a time.
class GameAdsManager : public AdsManager<GameAdsManager> {
public:
    /// Package ids by unit index.
    using Packages = std::map<int, int>;
    static constexpr int kNoPackage = -1;

    /// The no-adverts purchase has taken effect.
    Signal<> adsRemoved;

    /// Creates the units, starts the timed interstitial and refills the roulette when that is due.
    void initialize(bool isNoAds) override;

    /// The callback is optional. A rewarded placement tells the player why it gave nothing.
    void showAds(eAdsSystem type, AdsResultCallback callback = {});
    /// These two pass over the placements' rules.
    void showInterstitial(int unitIndex, AdsResultCallback callback);
    void showReward(int unitIndex, AdsResultCallback callback);
    /// For every stage start, once it has been counted.
    void showInterstitialByStagePlayCount();

    // These do nothing for a player who bought the adverts off.
    void showBanner();
    void hideBanner();
    void setBannerPosition(Platform::BannerPosition position);

    /// Puts the no-adverts purchase into effect and saves it.
    void noAds();
    bool isNoAds() const { return m_isNoAds; }
    void setIsNoAds(bool isNoAds) { m_isNoAds = isNoAds; }

    /// From the start of a full-screen advert until its callback has returned.
    bool isShowing() const { return m_isShowing; }
    /// An interstitial has been asked to show, and has neither ended nor been given up.
    bool isInterstitialShowing() const;
    /// False from an advert's closing to its unit's next frame. Sounds wait for it.
    bool isClosed() const { return m_isClosed; }
    void setIsClosed(bool isClosed);

    GameAdsSystem& gameAdsSystem() { return m_gameAdsSystem; }
    void initializeAdsMoveObject(bool isFirst) { m_gameAdsSystem.initializeAdsMoveObject(isFirst); }
    void checkUpdateAdsRoulette() { GameAdsSystem::checkUpdateAdsRoulette(); }
    bool isShowAdsLobbyBySecond() const { return m_gameAdsSystem.isShowAdsLobbyBySecond(); }
    void setIsShowAdsLobbyBySecond(bool isShown) { m_gameAdsSystem.setIsShowAdsLobbyBySecond(isShown); }

    static eDevice getDevice();
    static int getPkgId(const Packages& packages, int unitIndex);
    bool containInterstitialPkgId(int packageUuid) const { return contains(m_interstitialPkgIds, packageUuid); }
    bool containRewardPkgId(int packageUuid) const { return contains(m_rewardPkgIds, packageUuid); }

private:
    static bool contains(const Packages& packages, int packageUuid);

    template <class Unit>
    int addUnitFromTable(int packageUuid, int unitIndex);
    template <class Unit>
    Packages addPackages(int count);
    AdsUnit* banner() const { return m_isNoAds ? nullptr : getUnit(m_bannerUuid); }
    void showAds(const Packages& packages, int unitIndex, bool isReward, AdsResultCallback callback);

    Packages m_interstitialPkgIds;
    Packages m_rewardPkgIds;
    int m_bannerUuid = 0;
    GameAdsSystem m_gameAdsSystem;
    bool m_isShowing = false;
    bool m_isClosed = true;
};

} // namespace Glimmerstep
