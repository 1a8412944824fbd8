#pragma once

#include "framework/social/SocialPlatform.h"

namespace Platform {
class GameServices;
}

namespace Zumbrel {

/// A platform over the device's game services.
class SocialGoogleApple : public SocialPlatform {
public:
    bool isLoggedIn() const override;
    /// The game's subclass sets the service up here. The callback is never called.
    void initialize(InitCallback) override {}
    /// Answers once the player's photo has come or failed; a failed photo does not fail the sign-in.
    void login(LoginCallback callback) override;
    /// Loads all friends, whatever the limit.
    void getFriends(int limitCount, ResultCallback callback) override;
    /// Downloads nothing: the photos come with the friend list.
    void downloadFriendProfilePhotos(Object& caller, int downloadCount, ProgressCallback callback) override;

    virtual void setPlatformUser();
    virtual std::string getUserImageUrl() const { return {}; }

    void showLeaderboardUI();
    void showArchievementsUI();
    void reportScore(std::int64_t score, const std::string& board, ResultCallback callback);
    void reportProgress(const std::string& archievementId, double progress, ResultCallback callback);

protected:
    static Platform::GameServices& service();

private:
    void onAuthenticated(bool success, const std::string& error, const LoginCallback& callback);
    ResultCallback relayTo(ResultCallback callback) const;
};

class SocialGoogle : public SocialGoogleApple {
public:
    ePlatform type() const override { return ePlatform::Google; }
};

class SocialApple : public SocialGoogleApple {
public:
    ePlatform type() const override { return ePlatform::Apple; }
};

} // namespace Zumbrel
