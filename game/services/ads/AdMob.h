#pragma once

#include "framework/ads/AdsUnit.h"
#include "game/foundation/Glimmerstep.h"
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
/// after the player has closed the advert, or as soon as it has failed.
class AdMobFullScreen : public AdMob {
public:
    void initialize(int uuid, std::string appId, std::string unitId) override;
    /// Does nothing while an advert is loading or on the screen.
    void request() override;
    bool isLoaded() const override { return m_advert && m_advert->isLoaded(); }
    bool show(AdsCallback callback) override;
    void onFrame() override;

protected:
    virtual std::unique_ptr<Platform::Advert> createAdvert() = 0;
    virtual std::string_view notReadyText() const = 0;
    /// In the frame after the close: reports how the show ended.
    virtual void finishShow() = 0;

    void onLoaded() { m_isLoading = false; }
    void onFailedToLoad();
    void onFailedToShow();
    void onClosed();

private:
    bool m_isLoading = false;
    bool m_isOnScreen = false;
    bool m_isClosed = false;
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

    bool m_isRecivedReward = false;
};

} // namespace Glimmerstep
