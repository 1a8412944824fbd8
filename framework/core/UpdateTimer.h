#pragma once

namespace Zumbrel {

/// Fires at a fixed interval. Time beyond the interval is dropped, not carried over.
class UpdateTimer {
public:
    /// With `immediately` the next update fires.
    void initialize(float updateTime, bool immediately) {
        m_updateTime = updateTime;
        m_elapsedTime = immediately ? updateTime : 0.0f;
    }

    void clearElapsedTime() { m_elapsedTime = 0.0f; }

    /// Whether the interval is up.
    bool update(float dt) {
        m_elapsedTime += dt;
        if (m_elapsedTime < m_updateTime)
            return false;
        clearElapsedTime();
        return true;
    }

private:
    float m_updateTime = 0.0f;
    float m_elapsedTime = 0.0f;
};

} // namespace Zumbrel
