#pragma once

#include "engine/core/Time.h"
#include "framework/core/PlainSingleton.h"

#include <algorithm>
#include <optional>

namespace Zumbrel {

/// The frame clock in seconds, with a pause that remembers the time scale.
template <class T>
class TimeManager : public PlainSingleton<T> {
public:
    static constexpr float kLongestClampedFrame = 0.2f;

    virtual ~TimeManager() = default;

    float deltaTime() const { return frameTime().delta(); }
    float fixedDeltaTime() const { return FrameTime::kFixedDelta; }
    float unscaledDeltaTime() const { return frameTime().unscaledDelta(); }
    float clampedUnscaledDeltaTime() const { return std::clamp(unscaledDeltaTime(), 0.0f, kLongestClampedFrame); }

    float timeScale() const { return frameTime().scale(); }
    void setTimeScale(float scale) { frameTime().setScale(scale); }

    bool isPause() const { return m_oldTimeScale.has_value(); }

    /// Pauses do not nest: one `resume` ends any number of them.
    virtual void pause() {
        if (isPause())
            return;
        m_oldTimeScale = timeScale();
        setTimeScale(0.0f);
    }

    virtual void resume() {
        if (!m_oldTimeScale)
            return;
        setTimeScale(*m_oldTimeScale);
        m_oldTimeScale.reset();
    }

private:
    std::optional<float> m_oldTimeScale;
};

} // namespace Zumbrel
