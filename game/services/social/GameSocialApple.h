#pragma once

#include "framework/social/SocialGoogleApple.h"
#include "game/services/social/SignIn.h"

namespace Glimmerstep {

/// The game services of the other mobile platform. Only its two screens exist; it reports and saves nothing.
class GameSocialApple : public SocialApple {
public:
    void initialize(InitCallback) override;

    bool isLogining() const { return m_signIn.isRunning(); }
    void setIsLogining(bool isLogining) { m_signIn.setIsRunning(isLogining); }
    /// These screens do not say when they close, so the game's return to the front clears this.
    bool isShowing() const { return m_isShowing; }
    void setIsShowing(bool isShowing) { m_isShowing = isShowing; }

    void showLeaderboardUI(GameSocialCallback callback);
    void showAchievementsUI(GameSocialCallback callback);

    void onFrame() override { m_signIn.onFrame(); }
    void onAppPause(bool isPaused) override;

    void reportScore(std::int64_t) {}
    void reportProgress(int) {}
    void saveToCloud(const GameSocialCallback&) {}
    void loadFromCloud(const GameSocialCallback&) {}
    void existData(const std::function<void(bool)>&) {}
    void getSavedDataTime(const std::function<void(std::int64_t)>&) {}
    void saveRestoreToCloud(const GameSocialCallback& = {}) {}
    void loadRestoreFromCloud(const GameSocialCallback& = {}) {}

private:
    void showScreen(GameSocialCallback callback, void (SocialGoogleApple::*open)());

    SignIn m_signIn;
    bool m_isShowing = false;
};

} // namespace Glimmerstep
