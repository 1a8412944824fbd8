/*
 * Keeps the signed-in user and the friend list, and loads photos with routines that advance once a
 * frame. A batch starts one photo routine per frame; each waits for its fetch, stores the picture
 * in the shared user and reports through its `Listener`. A second routine beside it reports
 * progress. The friend list has to come first: without it a batch answers at once with null and
 * zero counts.
 */
#include "framework/social/SocialPlatform.h"

#include "framework/core/Console.h"
#include "framework/net/WebFetch.h"

#include <algorithm>

namespace Zumbrel {

void SocialPlatform::initialize(InitCallback callback) {
    // Stored before `initPlatform` runs, so that an override can report through `m_initCallback`
    // whenever it finishes. A platform that is already initialized answers within this call.
    m_initCallback = std::move(callback);
    if (!isInitialized())
        initPlatform();
    else if (m_initCallback)
        m_initCallback(true, isLoggedIn());
}

void SocialPlatform::setUser(SocialUserPtr user) {
    Console::trace("setUser");
    Console::assertThat(user && !m_user);
    m_user = std::move(user);
}

void SocialPlatform::setFriends(std::vector<SocialUserPtr> friends, std::vector<std::string> friendNames) {
    // `addFriend` raises the same flag, so a whole list is expected before single additions, not
    // after them.
    Console::assertThat(!m_hasFriendList);
    m_hasFriendList = true;
    m_friends = std::move(friends);
    m_friendNames = std::move(friendNames);
}

void SocialPlatform::addFriend(SocialUserPtr user, const std::string& name) {
    // The name is the key and the id is not compared, so a second friend with the same name is
    // left out. This keeps `friendNameToIndex` unambiguous.
    if (friendNameToIndex(name) >= 0)
        return;
    m_hasFriendList = true;
    m_friends.push_back(std::move(user));
    m_friendNames.push_back(name);
}

void SocialPlatform::addFriend(ePlatform platform, std::string id, const std::string& name, SpritePtr sprite,
                               bool isBot) {
    addFriend(std::make_shared<SocialUser>(platform, std::move(id), name, std::move(sprite), isBot), name);
}

SocialUserPtr SocialPlatform::getFriend(int friendIndex) const {
    Console::assertThat(friendIndex >= 0);
    if (friendIndex >= 0 && friendIndex < friendCount())
        return m_friends[friendIndex];
    if (m_hasFriendList)
        Console::warning("Failed getFriend, friendIndex {0}", friendIndex);
    return nullptr;
}

int SocialPlatform::friendNameToIndex(const std::string& name) const {
    const auto found = std::ranges::find(m_friendNames, name);
    return found == m_friendNames.end() ? -1 : static_cast<int>(found - m_friendNames.begin());
}

void SocialPlatform::forEachFriend(const std::function<void(const SocialUser&)>& visit) const {
    for (const SocialUserPtr& user : m_friends)
        visit(*user);
}

RoutineHandle SocialPlatform::downloadProfilePhoto(SocialUserPtr user, Object& caller, ProgressCallback callback) {
    return startRoutine(coDownloadProfilePhoto(std::move(user), 1, 1, {caller, std::move(callback)}));
}

void SocialPlatform::downloadFriendProfilePhotos(Object& caller, int downloadCount, ProgressCallback callback) {
    const Listener listener{caller, std::move(callback)};
    if (!m_hasFriendList)
        return listener(nullptr, 0, 0, 0);
    // Photos the old batch has started carry their own copy of its listener, so the old and the
    // new callback may both be heard for a while.
    stopDownloadFriendProfilePhotosRoutine();
    m_coDownLoadFriendProfilePhotos = startRoutine(coDownloadFriendProfilePhotos(downloadCount, listener));
}

void SocialPlatform::downloadFriendProfilePhoto(int friendIndex, Object& caller, ProgressCallback callback) {
    if (friendIndex >= 0 && m_hasFriendList)
        downloadProfilePhoto(getFriend(friendIndex), caller, std::move(callback));
    else if (callback)
        callback(nullptr, 1, 1, 1);
}

void SocialPlatform::downloadFriendProfilePhoto(const std::string& friendName, Object& caller,
                                                ProgressCallback callback) {
    downloadFriendProfilePhoto(friendNameToIndex(friendName), caller, std::move(callback));
}

std::optional<Pixels> SocialPlatform::decodePhoto(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    return decodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

void SocialPlatform::Listener::operator()(const SocialUser* user, int curCount, int maxCount, float progress) const {
    // Checked on every report, since the caller may be destroyed between two frames.
    if (caller && callback)
        callback(user, curCount, maxCount, progress);
}

Routine SocialPlatform::coDownloadProfilePhoto(SocialUserPtr user, int curCount, int maxCount, Listener listener) {
    // A user who already has a photo, or has no address to load from, skips the download and goes
    // straight to the final report.
    if (user && !user->profilePhotoSprite() && !user->imageUrl().empty()) {
        Console::trace("download friend picture {0}", user->imageUrl());
        const WebFetch fetch(user->imageUrl());
        startRoutine(coDownloadProgress(fetch, listener));
        while (!fetch.isDone())
            co_await nextFrame();

        const std::string error = fetch.error();
        if (error.empty())
            user->setProfilePhotoTexture(decodePhoto(fetch.text()));
        // Judged by the sprite, not the fetch: a fetch can succeed with bytes that do not decode.
        // The error text is empty then, so the log says "not an image".
        if (!user->profilePhotoSprite())
            Console::error("Failed download profile photo, error : {0}", error.empty() ? "not an image" : error);
    }

    if (user && user->profilePhotoSprite())
        listener(user.get(), curCount, maxCount, 1);
    else
        listener(nullptr, curCount, maxCount, 0);
}

Routine SocialPlatform::coDownloadProgress(WebFetch fetch, Listener listener) {
    // Ends early when the caller is gone, while the photo routine goes on and still stores the
    // picture.
    while (!fetch.isDone() && listener.caller) {
        listener(nullptr, 0, 0, fetch.progress());
        co_await nextFrame();
    }
}

Routine SocialPlatform::coDownloadFriendProfilePhotos(int downloadCount, Listener listener) {
    // With 20 friends and a `downloadCount` of 50, this loads 20 photos, reported as 1 to 20 of
    // 20. The count is fixed here, so friends added later are not part of the batch. Zero or less
    // starts nothing and reports nothing.
    const int maxCount = std::min(friendCount(), downloadCount);
    for (int index = 0; index < maxCount; ++index) {
        startRoutine(coDownloadProfilePhoto(getFriend(index), index + 1, maxCount, listener));
        co_await nextFrame();
    }
}

} // namespace Zumbrel
