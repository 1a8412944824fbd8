/*
 * Steps a point along one leg. Setting up a leg derives its length, direction and starting speed;
 * each update then adds the distance covered, turns it into a fraction of the leg and reports the
 * position.
 */
#include "framework/math/Mover.h"

#include "engine/motion/Curve.h"
#include "framework/core/Console.h"
#include "framework/math/MathHelper.h"

#include <algorithm>

namespace Zumbrel {

void Mover::initialize(Vec2 startPos, Vec2 endPos, float moveTime) {
    Console::assertThat(moveTime > 0.0f, "Invalid moveTime {0}", moveTime);
    m_startPos = m_curPos = startPos;
    m_endPos = endPos;
    m_moveTime = moveTime;
    m_elapsedMoveLen = m_elapsedTime = 0.0f;
    // The length must be known before the speed is worked out: 10 units in 2 seconds give 5 units
    // per second.
    calcDir();
    calcMoveV(m_totalMoveLen, moveTime);
}

void Mover::calcDir() {
    m_totalMoveLen = glm::distance(m_startPos, m_endPos);
    m_dir = m_totalMoveLen > 0.0f ? (m_endPos - m_startPos) / m_totalMoveLen : Vec2(0);
}

void Mover::calcMoveV(float moveLen, float moveTime) {
    m_moveV = m_moveV0 = moveTime > 0.0f ? moveLen / moveTime : 0.0f;
}

void Mover::update(float dt, const Curve* moveCurve, const Curve* accelerationCurve, const Callback& callback) {
    const bool arrived = advance(dt, accelerationCurve);
    if (arrived) {
        m_curPos = m_endPos;
    } else {
        // The division is sound because a leg without length has already counted as arrived.
        const float travelled = m_elapsedMoveLen / m_totalMoveLen;
        m_curPos = MathHelper::lerp(m_startPos, m_endPos, moveCurve ? moveCurve->evaluate(travelled) : travelled);
    }
    // The callback comes last, since it may start a new leg and overwrite this state.
    if (callback)
        callback(arrived, m_curPos);
}

bool Mover::advance(float dt, const Curve* accelerationCurve) {
    if (m_totalMoveLen <= 0.0f || m_moveTime <= 0.0f)
        return true;

    m_elapsedTime = std::min(m_elapsedTime + dt, m_moveTime);
    // Worked out afresh from the starting speed and the elapsed time, so the acceleration does not
    // pile up from step to step.
    if (accelerationCurve)
        m_moveV = m_moveV0 + accelerationCurve->evaluate(m_elapsedTime / m_moveTime) * m_elapsedTime;

    const float newLen = m_elapsedMoveLen + m_moveV * dt;
    // Landing exactly on the end does not count as arriving; the next step that moves further
    // does.
    if (newLen > m_totalMoveLen)
        return true;
    m_elapsedMoveLen = newLen;
    return false;
}

float Mover::calvLastMoveTime() const {
    return m_moveV > 0.0f ? m_totalMoveLen / m_moveV : m_moveTime;
}

} // namespace Zumbrel
