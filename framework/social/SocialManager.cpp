/*
 * Routes each call to the platform registered for a type, through one map lookup that gives null
 * when there is none. Queries then answer false or null, a login is dropped without calling back,
 * and a photo request reports an empty result at once. The guest is held apart from the map:
 * `loginGuest` fills `m_guest`, which `getUser` does not read.
 */
#include "framework/social/SocialManager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zumbrel {

void SocialRegistry::registerPlatform(SocialPlatform& created, SocialPlatform::InitCallback callback) {
    // The map holds one platform per type, and a second one leaves the first in place.
    // `initialize` runs only after the entry is in, so a callback that fires during it can already
    // look the platform up.
    if (!m_platforms.emplace(created.type(), &created).second) {
        created.object().destroy();
        throw std::invalid_argument(fmt::format("Duplicated social platform {}", static_cast<int>(created.type())));
    }
    created.initialize(std::move(callback));
}

SocialPlatform* SocialRegistry::findPlatform(ePlatform type) const {
    const auto found = m_platforms.find(type);
    return found == m_platforms.end() ? nullptr : found->second.get();
}

bool SocialRegistry::isLoggedIn(ePlatform type) const {
    const SocialPlatform* found = findPlatform(type);
    return found && found->isLoggedIn();
}

bool SocialRegistry::isInitialized(ePlatform type) const {
    const SocialPlatform* found = findPlatform(type);
    return found && found->isInitialized();
}

SocialUserPtr SocialRegistry::getUser(ePlatform type) const {
    const SocialPlatform* found = findPlatform(type);
    return found ? found->user() : nullptr;
}

void SocialRegistry::login(ePlatform type, SocialPlatform::LoginCallback callback) {
    if (SocialPlatform* found = findPlatform(type))
        found->login(std::move(callback));
}

void SocialRegistry::downloadFriendProfilePhotos(ePlatform type, Object& caller, int downloadCount,
                                                 SocialPlatform::ProgressCallback callback) {
    if (SocialPlatform* found = findPlatform(type))
        found->downloadFriendProfilePhotos(caller, downloadCount, std::move(callback));
    else if (callback)
        callback(nullptr, 0, 0, 0);
}

void SocialRegistry::stopDownloadFriendProfilePhotosRoutine(ePlatform type) {
    if (SocialPlatform* found = findPlatform(type))
        found->stopDownloadFriendProfilePhotosRoutine();
}

void SocialRegistry::loginGuest() {
    m_guest = std::make_shared<SocialUser>(ePlatform::Guest, "guest", "guest", "", false);
}

} // namespace Zumbrel
