/*
 * Opens the two platform screens behind a sign-in and tracks whether one may be covering the game.
 */
#include "game/services/social/GameSocialApple.h"

#include "framework/core/Callback.h"
#include "framework/core/Console.h"

namespace Glimmerstep {

void GameSocialApple::initialize(InitCallback) {
    Console::trace("GameSocialApple config");
}

void GameSocialApple::onAppPause(bool isPaused) {
    m_signIn.onAppPause(isPaused);
    if (!isPaused)
        m_isShowing = false;
}

void GameSocialApple::showLeaderboardUI(GameSocialCallback callback) {
    showScreen(std::move(callback), &SocialGoogleApple::showLeaderboardUI);
}

void GameSocialApple::showAchievementsUI(GameSocialCallback callback) {
    showScreen(std::move(callback), &SocialGoogleApple::showArchievementsUI);
}

void GameSocialApple::showScreen(GameSocialCallback callback, void (SocialGoogleApple::*open)()) {
    m_signIn.require(*this, callback, [this, callback, open] {
        (this->*open)();
        // The flag goes up once the screen has been asked for, and success is reported at that
        // point, without waiting for the player to close it.
        m_isShowing = true;
        callIfSet(callback, eGameSocialResult::Success);
    });
}

} // namespace Glimmerstep
