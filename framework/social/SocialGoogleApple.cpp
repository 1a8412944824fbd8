#include "framework/social/SocialGoogleApple.h"

#include "engine/core/Runtime.h"
#include "framework/core/Console.h"
#include "platform/Services.h"
#include "platform/services/GameServices.h"

namespace Zumbrel {

Platform::GameServices& SocialGoogleApple::service() {
    return platform().gameServices();
}

bool SocialGoogleApple::isLoggedIn() const {
    return service().isAuthenticated();
}

void SocialGoogleApple::login(LoginCallback callback) {
    Console::trace("Social Authenticate");
    service().authenticate(guarded(*this, [this, callback](bool success, const std::string& error) {
        onAuthenticated(success, error, callback);
    }));
}

void SocialGoogleApple::onAuthenticated(bool success, const std::string& error, const LoginCallback& callback) {
    Console::trace("Social Authenticate success {0}", success);
    if (success) {
        // A sign-in that was given up on may still answer after the next one has.
        if (!user())
            setPlatformUser();
        downloadProfilePhoto(user(), object(), [callback](const SocialUser*, int curCount, int, float) {
            if (curCount != 0 && callback)
                callback(true, "");
        });
    } else if (callback) {
        callback(false, error);
    }
}

void SocialGoogleApple::setPlatformUser() {
    const Platform::Player player = service().localPlayer();
    setUser(std::make_shared<SocialUser>(type(), player.id, player.name, getUserImageUrl(), false));
}

void SocialGoogleApple::getFriends(int, ResultCallback callback) {
    const auto keep = [this](const std::vector<Platform::Player>& players) {
        std::vector<SocialUserPtr> friends;
        std::vector<std::string> names;
        for (const Platform::Player& player : players) {
            friends.push_back(std::make_shared<SocialUser>(type(), player.id, player.name, "", false));
            friends.back()->setProfilePhotoTexture(decodePhoto(player.image));
            names.push_back(player.name);
        }
        setFriends(std::move(friends), std::move(names));
    };
    service().loadFriends(guarded(*this, [keep, done = relayTo(callback)](bool success, const auto& players) {
        if (success)
            keep(players);
        done(success);
    }));
}

void SocialGoogleApple::downloadFriendProfilePhotos(Object&, int, ProgressCallback callback) {
    if (callback)
        callback(nullptr, 1, 1, 1);
}

void SocialGoogleApple::showLeaderboardUI() {
    service().showLeaderboard("", [] {});
}

void SocialGoogleApple::showArchievementsUI() {
    service().showAchievements([] {});
}

void SocialGoogleApple::reportScore(std::int64_t score, const std::string& board, ResultCallback callback) {
    service().reportScore(score, board, relayTo(std::move(callback)));
}

void SocialGoogleApple::reportProgress(const std::string& archievementId, double progress, ResultCallback callback) {
    service().reportProgress(archievementId, progress, relayTo(std::move(callback)));
}

SocialPlatform::ResultCallback SocialGoogleApple::relayTo(ResultCallback callback) const {
    return guarded(*this, [callback = std::move(callback)](bool success) {
        if (callback)
            callback(success);
    });
}

} // namespace Zumbrel
