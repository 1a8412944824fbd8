#pragma once

#include "framework/ads/AdsUnit.h"
#include "game/foundation/Glimmerstep.h"
#include "game/services/ServiceWait.h"
#include "platform/services/Adverts.h"

namespace Glimmerstep {

/// A unit of the one network that the game uses.
class AdMob : public AdsUnit {
public:
    eCom comType() const override { return eCom::AdMob; }
    static Platform::AdRequest createAdRequest();

protected:
    /// Loads `advert` in place of the previous one.
    void load(std::unique_ptr<Platform::Advert> advert);

    std::unique_ptr<Platform::Advert> m_advert;
};

/// The strip at the bottom of the screen. It is loaded once, and then shown and hidden.
class AdMobBanner : public AdMob {
public:
    static constexpr eUnit kUnitType = eUnit::Banner;

    eUnit unitType() const override { return kUnitType; }
    void request() override;
    bool isLoaded() const override { return m_advert != nullptr; }
    bool show(AdsCallback callback) override;
    void hide() override;
    /// The banner always stays at the bottom, where the screens leave room for it.
    void setBannerPosition(Platform::BannerPosition) {}
};

/// A unit that covers the game. It loads from its creation on, and gives each show exactly one result: in the frame
/// after the player has closed the advert, or as soon as it has failed. A network that does not answer fails it too:
/// a show that has not opened within a few seconds in front, and an opened advert that has left the screen without a
/// close while the app was away.
class AdMobFullScreen : public AdMob {
public:
    /// The longest wait for the advert to open, with the app in front.
    static constexpr float kOpenSeconds = 5;
    /// A load that has not answered within this time is made anew by the next request.
    static constexpr float kLoadSeconds = 30;

    void initialize(int uuid, std::string appId, std::string unitId) override;
    /// Does nothing while an advert is loading or on the screen.
    void request() override;
    bool isLoaded() const override { return m_advert && m_advert->isLoaded(); }
    bool show(AdsCallback callback) override;
    /// From the show's start to its result: one that the network has not opened is waited for no longer than
    /// `kOpenSeconds` in front.
    bool isShowing() const { return m_show != eShow::None; }
    void onFrame() override;
    void onAppPause(bool isPaused) override;

protected:
    virtual std::unique_ptr<Platform::Advert> createAdvert() = 0;
    virtual std::string_view notReadyText() const = 0;
    /// In the frame after the close: reports how the show ended.
    virtual void finishShow() = 0;
    /// The result of an advert that opened and then went without a close.
    virtual eAdsPlayResult resultWithoutClose() { return eAdsPlayResult::Stop; }

    void onLoaded();
    void onFailedToLoad();
    void onOpened();
    void onFailedToShow();
    void onClosed();

private:
    enum class eShow { None, Asked, Opened };

    void checkAnswer();
    /// Ends the show that the network left unanswered, and drops its advert, whose late events then have no say.
    void giveUp(eAdsPlayResult playResult);

    bool m_isLoading = false;
    eShow m_show = eShow::None;
    bool m_isClosed = false;
    ServiceWait m_answer;
    ServiceWait m_loading;
};

class AdMobInterstitial : public AdMobFullScreen {
public:
    static constexpr eUnit kUnitType = eUnit::Interstitial;

    eUnit unitType() const override { return kUnitType; }

private:
    std::unique_ptr<Platform::Advert> createAdvert() override;
    std::string_view notReadyText() const override { return "video is not ready yet"; }
    void finishShow() override;
};

/// Reports `Stop` when the player closes the advert before its reward.
class AdMobRewarded : public AdMobFullScreen {
public:
    static constexpr eUnit kUnitType = eUnit::Reward;

    eUnit unitType() const override { return kUnitType; }
    bool show(AdsCallback callback) override;

private:
    std::unique_ptr<Platform::Advert> createAdvert() override;
    std::string_view notReadyText() const override { return "Reward based video ad is not ready yet"; }
    void finishShow() override;
    eAdsPlayResult resultWithoutClose() override { return takeResult(); }
    /// Done once the reward has been earned, and Stop before; it forgets the reward.
    eAdsPlayResult takeResult();

    bool m_isRecivedReward = false;
};

} // namespace Glimmerstep
