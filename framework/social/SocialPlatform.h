#pragma once

#include "engine/scene/Object.h"
#include "framework/social/SocialUser.h"

#include <functional>
#include <optional>
#include <vector>

namespace Zumbrel {

class WebFetch;

/// The base of every social platform: the signed-in player, the friends and their photos. All callbacks are optional.
class SocialPlatform : public Component {
public:
    using ePlatform = eSocialPlatform;
    using InitCallback = std::function<void(bool isInitialized, bool isLoggedIn)>;
    using LoginCallback = std::function<void(bool success, const std::string& error)>;
    using ResultCallback = std::function<void(bool success)>;
    /// While a photo loads it hears (null, 0, 0, progress). At the end it hears the photo's number in its batch, with
    /// the user and progress 1, or with null and progress 0 when there is no photo.
    using ProgressCallback = std::function<void(const SocialUser* user, int curCount, int maxCount, float progress)>;

    virtual ePlatform type() const { return ePlatform::None; }
    virtual bool isLoggedIn() const { return false; }
    virtual bool isInitialized() const { return false; }

    virtual void initialize(InitCallback callback);
    virtual void initPlatform() {}
    virtual void login(LoginCallback callback) { m_loginCallback = std::move(callback); }
    virtual void getFriends(int /*limitCount*/, ResultCallback) {}
    virtual void getInvatableFriends(ResultCallback) {}

    const SocialUserPtr& user() const { return m_user; }
    void setUser(SocialUserPtr user);

    int friendCount() const { return static_cast<int>(m_friends.size()); }
    const std::vector<std::string>& friendNames() const { return m_friendNames; }
    /// The two lists run in parallel.
    void setFriends(std::vector<SocialUserPtr> friends, std::vector<std::string> friendNames);
    /// Ignores a name that is already listed.
    void addFriend(SocialUserPtr user, const std::string& name);
    void addFriend(ePlatform platform, std::string id, const std::string& name, SpritePtr sprite, bool isBot);
    SocialUserPtr getFriend(int friendIndex) const;
    /// -1 for a stranger.
    int friendNameToIndex(const std::string& name) const;
    void forEachFriend(const std::function<void(const SocialUser&)>& visit) const;

    // A download goes on when its `caller` is destroyed, but no longer reports.

    RoutineHandle downloadProfilePhoto(SocialUserPtr user, Object& caller, ProgressCallback callback);
    /// Starts one photo a frame, in place of the batch that is running.
    virtual void downloadFriendProfilePhotos(Object& caller, int downloadCount, ProgressCallback callback);
    /// Photos that have been started go on.
    void stopDownloadFriendProfilePhotosRoutine() { m_coDownLoadFriendProfilePhotos.stop(); }
    virtual void downloadFriendProfilePhoto(int friendIndex, Object& caller, ProgressCallback callback);
    void downloadFriendProfilePhoto(const std::string& friendName, Object& caller, ProgressCallback callback);

protected:
    static std::optional<Pixels> decodePhoto(std::string_view bytes);

    InitCallback m_initCallback;
    LoginCallback m_loginCallback;

private:
    /// Who hears of a download.
    struct Listener {
        Ref<Object> caller;
        ProgressCallback callback;

        void operator()(const SocialUser* user, int curCount, int maxCount, float progress) const;
    };

    Routine coDownloadProfilePhoto(SocialUserPtr user, int curCount, int maxCount, Listener listener);
    Routine coDownloadProgress(WebFetch fetch, Listener listener);
    Routine coDownloadFriendProfilePhotos(int downloadCount, Listener listener);

    SocialUserPtr m_user;
    bool m_hasFriendList = false;
    std::vector<SocialUserPtr> m_friends;
    std::vector<std::string> m_friendNames;
    RoutineHandle m_coDownLoadFriendProfilePhotos;
};

class SocialTwitter : public SocialPlatform {
public:
    ePlatform type() const override { return ePlatform::Twitter; }
};

class SocialPlatformFriends {};

} // namespace Zumbrel
