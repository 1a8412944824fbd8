#pragma once

#include "engine/core/Math.h"
#include "framework/core/Zumbrel.h"

#include <functional>

namespace Engine {
class Curve;
}

namespace Zumbrel {

/// Moves a point along a straight line, one leg at a time. Its owner steps it and puts its object where it says.
class Mover {
public:
    /// May start the next leg.
    using Callback = std::function<void(bool arrived, Vec2 position)>;

    /// Starts a leg. One of no length or no time arrives on its first update.
    void initialize(Vec2 startPos, Vec2 endPos, float moveTime);
    /// Sets the speed to that of covering `moveLen` in `moveTime`.
    void calcMoveV(float moveLen, float moveTime);

    /// Advances by `dt` seconds; the step that would pass the end arrives. `moveCurve` eases the fraction travelled.
    /// `accelerationCurve` gives units per second squared by the fraction of the leg's time spent. Either may be null.
    void update(float dt, const Curve* moveCurve, const Curve* accelerationCurve, const Callback& callback);

    /// The time that the whole leg takes at the speed reached. As the next leg's time it keeps that speed.
    float calvLastMoveTime() const;

    Vec2 curPos() const { return m_curPos; }
    /// The unit direction of the leg; zero when it has no length.
    Vec2 dir() const { return m_dir; }

private:
    void calcDir();
    bool advance(float dt, const Curve* accelerationCurve);

    Vec2 m_dir{0};
    Vec2 m_startPos{0};
    Vec2 m_endPos{0};
    Vec2 m_curPos{0};
    float m_moveV = 1.0f;
    float m_moveV0 = 0.0f;
    float m_totalMoveLen = 0.0f;
    float m_elapsedMoveLen = 0.0f;
    float m_moveTime = 0.0f;
    float m_elapsedTime = 0.0f;
};

} // namespace Zumbrel
