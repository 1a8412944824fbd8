#pragma once

#include "framework/core/SceneSingleton.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/services/ServiceScreens.h"

namespace Glimmerstep {

/// Draws the screens of the desktop's adverts, store and game services, above everything else and through scene
/// changes. They are the objects "AdBanner", "InterstitialCard", "RewardedCard", "StoreCard", "LeaderboardCard" and
/// "AchievementsCard".
///
/// Create it before the first scene: it must see the back key before the scenes do.
class ServiceScreens : public SceneSingleton<ServiceScreens>, public Platform::ServiceScreens {
public:
    ~ServiceScreens() override;

    void setBannerVisible(bool isVisible) override;
    void showInterstitial(Callback closed) override;
    void showRewarded(float seconds, Callback watched, Callback closed) override;
    void showPurchase(const Platform::Product& product, std::function<void(bool)> answered) override;
    void showLeaderboard(const Leaderboard& leaderboard, Callback closed) override;
    void showAchievements(const Achievements& achievements, Callback closed) override;

    void onCreate() override;
    /// The back key closes the top card and goes no further.
    void onFrame() override;

private:
    Object& open(std::string name, const Builder& builder);

    Platform::ServiceScreenSlot* m_slot = nullptr;
    Ref<Object> m_banner;
};

} // namespace Glimmerstep
