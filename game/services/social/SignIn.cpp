#include "game/services/social/SignIn.h"

#include "framework/core/Callback.h"
#include "framework/core/SystemHelper.h"
#include "game/foundation/messages/RefreshMessages.h"

namespace Glimmerstep {

void SignIn::require(SocialPlatform& platform, const GameSocialCallback& callback, Action operation) {
    if (!SystemHelper::isInternetReachable())
        return callIfSet(callback, eGameSocialResult::InternetReachable);
    if (platform.isLoggedIn())
        return operation();
    if (std::exchange(m_isRunning, true))
        return callIfSet(callback, eGameSocialResult::Fail);

    platform.login([this, callback, operation = std::move(operation)](bool success, const std::string&) {
        m_isRunning = false;
        if (!success)
            return callIfSet(callback, eGameSocialResult::Fail);
        postMsg<MsgLobbyTopPhotoRefresh>();
        operation();
    });
}

} // namespace Glimmerstep
