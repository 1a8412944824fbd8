#pragma once

#include "platform/services/ServiceScreens.h"

#include <functional>

namespace Testing {

/// Service screens that draw nothing and are answered by the test. The game's own screens replace them.
class ScriptedScreens final : public Platform::ServiceScreens {
public:
    enum class Screen { None, Interstitial, Rewarded, Purchase, Leaderboard, Achievements };

    Screen open = Screen::None;
    bool isBannerVisible = false;
    Platform::Product product;
    Leaderboard leaderboard;
    Achievements achievements;

    /// Watches the advert to its end or confirms the purchase, and so closes the screen.
    void accept() { end(true); }
    /// Closes the screen at once.
    void dismiss() { end(false); }

    void setBannerVisible(bool isVisible) override { isBannerVisible = isVisible; }
    void showInterstitial(Callback closed) override;
    void showRewarded(float seconds, Callback watched, Callback closed) override;
    void showPurchase(const Platform::Product& offered, std::function<void(bool)> answered) override;
    void showLeaderboard(const Leaderboard& shown, Callback closed) override;
    void showAchievements(const Achievements& shown, Callback closed) override;

private:
    void begin(Screen screen, std::function<void(bool isAccepted)> ended);
    void end(bool isAccepted);

    std::function<void(bool)> m_ended;
};

} // namespace Testing
