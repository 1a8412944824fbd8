#pragma once

#include "framework/social/SocialPlatform.h"
#include "game/foundation/Glimmerstep.h"
#include "game/services/social/GameSocialResult.h"

namespace Glimmerstep {

/// Signs the player in to a platform when something first needs it.
class SignIn {
public:
    bool isRunning() const { return m_isRunning; }
    void setIsRunning(bool isRunning) { m_isRunning = isRunning; }

    /// Calls `operation` once the player is signed in. When the device is offline, the sign-in fails or another is
    /// still running, `callback` hears that instead. It must live as long as `platform`.
    void require(SocialPlatform& platform, const GameSocialCallback& callback, Action operation);

private:
    bool m_isRunning = false;
};

} // namespace Glimmerstep
