#pragma once

#include "framework/social/SocialManager.h"
#include "game/services/social/GameSocialApple.h"
#include "game/services/social/GameSocialFaceBook.h"
#include "game/services/social/GameSocialGoogle.h"

namespace Glimmerstep {

/// The game's social platforms. Until it is initialized there are none, and its operations do nothing.
class GameSocialManager : public SocialManager<GameSocialManager> {
public:
    void initialize() { initActivePlatforms(); }

    /// Each is null unless it has been created, which in the shipped game only the first is.
    GameSocialGoogle* google() const { return getPlatform<GameSocialGoogle>(ePlatform::Google); }
    GameSocialApple* apple() const { return getPlatform<GameSocialApple>(ePlatform::Apple); }
    GameSocialFaceBook* faceBook() const { return getPlatform<GameSocialFaceBook>(ePlatform::FaceBook); }

    /// Whether any active platform is signing in.
    bool isLogining() const;
    bool isLogining(ePlatform type) const;
    std::vector<ePlatform> getLoggedInPlatforms() const;
    int getLoggedInCount() const { return static_cast<int>(getLoggedInPlatforms().size()); }
    bool isAllLoggedIn() const { return getLoggedInPlatforms() == m_activePlatforms; }

    void reportScore(std::int64_t score);
    void reportProgress(int stageId);
    /// These two tell a player who is offline so.
    void showLeaderboardUI();
    void showAchievementsUI();

private:
    void initActivePlatforms();

    std::vector<ePlatform> m_activePlatforms;
};

} // namespace Glimmerstep
