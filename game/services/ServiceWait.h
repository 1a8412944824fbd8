#pragma once

#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The wait for an answer of an outside service, which may never come. It runs out once it has lasted its limit with
/// the app in front, or a moment after the app has come back to the front, when a service's own screen may have sent
/// it away; its owner then goes on without the answer. Time in the background does not count.
class ServiceWait {
public:
    /// Long enough for an answer that a service gives as the app comes back.
    static constexpr float kAfterReturn = 2.0f;

    void begin(float limitSeconds);
    void end() { m_isWaiting = false; }
    bool isWaiting() const { return m_isWaiting; }
    /// For every frame of its owner: true, once, in the frame in which the wait runs out.
    bool hasRunOut();
    /// For its owner's `onAppPause`.
    void onAppPause(bool isPaused);

private:
    void count();

    bool m_isWaiting = false;
    float m_limit = 0;
    double m_waited = 0;
    double m_lastSeen = 0;
};

} // namespace Glimmerstep
