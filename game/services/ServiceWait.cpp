/*
 * Adds up the frame clock's differences while the app is not paused.
 */
#include "game/services/ServiceWait.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Glimmerstep {

void ServiceWait::begin(float limitSeconds) {
    m_isWaiting = true;
    m_limit = limitSeconds;
    m_waited = 0;
    m_lastSeen = frameTime().unscaledElapsed();
}

// `m_lastSeen` moves on even when paused, so a background stretch is dropped.
void ServiceWait::count() {
    const double now = frameTime().unscaledElapsed();
    if (!Runtime::current().isPaused())
        m_waited += now - m_lastSeen;
    m_lastSeen = now;
}

bool ServiceWait::hasRunOut() {
    count();
    if (!m_isWaiting || m_waited < m_limit)
        return false;
    m_isWaiting = false;
    return true;
}

// With limit 30, returning after 12 counted seconds makes it 14; after 29 it stays 30.
void ServiceWait::onAppPause(bool isPaused) {
    count();
    if (!isPaused && m_isWaiting)
        m_limit = std::min(m_limit, float(m_waited) + kAfterReturn);
}

} // namespace Glimmerstep
