/*
 * Fetches the signed-in player, then requests the friends and runs the callback, whatever result
 * the player fetch reports.
 */
#include "game/services/social/GameSocialFaceBook.h"

#include "framework/core/Callback.h"
#include "game/services/net/NetworkHelper.h"

namespace Glimmerstep {

void GameSocialFaceBook::loadUsers(Action callback) {
    if (!isInitialized() || !isLoggedIn())
        return;
    getUser([callback = std::move(callback)](bool) {
        NetworkHelper::requestFriends({});
        callIfSet(callback);
    });
}

} // namespace Glimmerstep
