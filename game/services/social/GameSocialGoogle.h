#pragma once

#include "engine/core/Time.h"
#include "framework/social/SocialGoogleApple.h"
#include "game/services/social/SignIn.h"

namespace Platform {
struct SavedGameMetadata;
}

namespace Glimmerstep {

/// The leaderboard, the achievements and the one cloud save. Whatever needs the player signed in signs them in.
class GameSocialGoogle : public SocialGoogle {
public:
    /// A moment on the player's clock, in units of 100 ns since the year 1.
    using Ticks = std::int64_t;
    static Ticks toTicks(DateTime time);
    /// "Mar 14, 2026(9:05:00)", in the device's locale.
    static std::string formatSavedTime(Ticks ticks);

    /// The longest wait, with the app in front, for the cloud's answer to an upload or a download.
    static constexpr float kTransferSeconds = 30;

    void initialize(InitCallback) override;
    std::string getUserImageUrl() const override;
    /// An upload or download that the cloud has not answered in time fails, and so does a sign-in. A screen that has
    /// not said that it closed is taken as closed once the app is back in front.
    void onFrame() override;
    void onAppPause(bool isPaused) override;

    bool isLogining() const { return m_signIn.isRunning(); }
    /// The leaderboard or the achievements cover the game.
    bool isShowing() const { return m_isShowing; }

    /// These two answer when the screen has been asked for, not when it closes.
    void showLeaderboardUI(GameSocialCallback callback);
    void showAchievementsUI(GameSocialCallback callback);
    void reportScore(std::int64_t score);
    /// Reports the stage's achievement, if it has one and is cleared.
    void reportProgress(int stageId);

    // An upload or download that starts before another has ended takes over its answer.

    void saveToCloud(GameSocialCallback callback);
    /// Asks the player first, naming the date of the save; No ends it without an answer. Success means that the
    /// scene which applies the save is on its way.
    void loadFromCloud(GameSocialCallback callback);
    /// When the last upload was made. 0 without one, offline, signed out or on a failure.
    void getSavedDataTime(std::function<void(Ticks)> callback);
    void existData(std::function<void(bool)> callback);

private:
    using Slot = Platform::SavedGameMetadata;

    void showScreen(GameSocialCallback callback, std::function<void(Action closed)> open);
    /// The transfer that now has the answer; the answers of the ones before it are passed over.
    int beginTransfer(GameSocialCallback callback);
    bool isCurrent(int transfer) const { return transfer == m_transfer && m_transferWait.isWaiting(); }
    void openSlot(std::function<void(bool success, const Slot&)> opened);
    void openWithAutomaticConflictResolution(GameSocialCallback callback, void (GameSocialGoogle::*use)(const Slot&));
    void saveGame(const Slot& slot);
    void askToLoad(Ticks savedTime, const GameSocialCallback& callback);
    void loadGame(const Slot& slot);
    void loadGameCallback(bool success, const std::string& bytes);
    void finish(eGameSocialResult result);

    GameSocialCallback m_callback;
    SignIn m_signIn;
    int m_transfer = 0;
    ServiceWait m_transferWait;
    bool m_isShowing = false;
    ServiceWait m_screenWait;
};

} // namespace Glimmerstep
