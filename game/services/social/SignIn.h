#pragma once

#include "framework/social/SocialPlatform.h"
#include "game/foundation/Glimmerstep.h"
#include "game/services/ServiceWait.h"
#include "game/services/social/GameSocialResult.h"

namespace Glimmerstep {

/// Signs the player in to a platform when something first needs it. A sign-in that has not answered within its time
/// fails, and its late answer is passed over.
class SignIn {
public:
    /// With the app in front: the platform's own screen sends it away.
    static constexpr float kAnswerSeconds = 30;

    bool isRunning() const { return m_answer.isWaiting(); }
    void setIsRunning(bool isRunning);

    /// Calls `operation` once the player is signed in. When the device is offline, the sign-in fails or another is
    /// still running, `callback` hears that instead. It must live as long as `platform`.
    void require(SocialPlatform& platform, const GameSocialCallback& callback, Action operation);

    // For the owner's events.
    void onFrame();
    void onAppPause(bool isPaused) { m_answer.onAppPause(isPaused); }

private:
    ServiceWait m_answer;
    int m_attempt = 0;
    GameSocialCallback m_waiting;
};

} // namespace Glimmerstep
