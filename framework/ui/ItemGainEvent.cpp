/*
 * Flies a number of icons from a start to a target along random curves and then destroys its own
 * object. initialize stores the end points and starts one routine for the whole flight, which
 * starts another for each icon. An icon waits, moves, goes back by Dispose, reports its arrival
 * and sets off a pulse of the target. The icons run side by side and share the fields, so these
 * are filled before the first routine starts.
 */
#include "framework/ui/ItemGainEvent.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/core/Callback.h"
#include "framework/core/RoutineHelper.h"
#include "framework/math/MathHelper.h"
#include "framework/pools/BasePool.h"

#include <algorithm>
#include <vector>

namespace Zumbrel {

namespace {

constexpr float kRightAngle = 90.0f;

} // namespace

float ItemGainEvent::Range::draw() const {
    return cosmeticRandom().range(min, max);
}

void ItemGainEvent::initialize(Vec2 startPosition, Object& destObject, float moveV, int itemCount, int itemType,
                               const std::string& poolName, Action doneCallback) {
    m_startPosition = startPosition;
    m_destPosition = destObject.position();
    m_destObject = destObject;
    m_doneCallback = std::move(doneCallback);
    startRoutine(coFlight(moveV, itemCount, itemType, poolName));
}

BasePool* ItemGainEvent::createItemObject(int, const std::string&) {
    return nullptr;
}

float ItemGainEvent::getCenterPositionAngle() {
    return cosmeticRandom().range(0, 2) == 0 ? kRightAngle : -kRightAngle;
}

void ItemGainEvent::doneMove() {
    callIfSet(m_doneCallback);
}

Vec2 ItemGainEvent::calcCenterPosition() {
    const Vec2 line = m_destPosition - m_startPosition;
    // Normalizing a zero vector would divide by zero. With start and target in one place the
    // direction stays zero, and the control point falls on the target.
    const Vec2 dir = line == Vec2(0) ? line : glm::normalize(line);
    const Vec2 side = Transform::of(Vec2(0), -getCenterPositionAngle(), Vec2(1)).direction(dir);
    // From (0, 0) to (10, 0), draws of 0.2 and 3 put the control point at (8, 3) or (8, -3).
    const Vec2 base = m_destPosition - line * m_centerTRange.draw();
    return base + side * m_centerScaleRange.draw();
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
Routine ItemGainEvent::coFlight(float moveV, int itemCount, int itemType, std::string poolName) {
    std::vector<RoutineHandle> icons;
    icons.reserve(std::size_t(itemCount));
    for (int i = 0; i < itemCount; ++i)
        icons.push_back(startRoutine(coIcon(moveV, itemType, poolName)));
    // An icon's routine includes its pulse, so the object, which runs them all, must stay until
    // the last has ended. With no icons it goes at once, and the callback is not called.
    while (std::ranges::any_of(icons, &RoutineHandle::isRunning))
        co_await nextFrame();
    object().destroy();
}

Routine ItemGainEvent::coIcon(float moveV, int itemType, std::string poolName) {
    const float delay = m_delayRange.draw();
    co_await seconds(delay);
    const Ref<BasePool> icon = createItemObject(itemType, poolName);
    if (!icon)
        co_return;

    Routine move = coMove(icon, moveV);
    co_await move;
    // The icon may have been destroyed in flight, so the reference is tested again. The arrival is
    // reported before the pulse, not after it.
    if (icon)
        icon->Dispose();
    doneMove();

    Routine pulse = coPulse();
    co_await pulse;
}

Routine ItemGainEvent::coMove(Ref<BasePool> icon, float moveV) {
    const float totalLen = glm::distance(m_startPosition, m_destPosition);
    const Vec2 center = calcCenterPosition();
    // A length of zero skips the loop, and with it the division by that length. Progress is
    // measured on the straight line, so 10 units at a speed of 5 take about 2 seconds however far
    // the arc bends.
    for (float elapsedLen = 0.0f; elapsedLen < totalLen && icon;) {
        elapsedLen += moveV * frameTime().unscaledDelta();
        const float t = elapsedLen / totalLen;
        icon->object().setPosition(MathHelper::bezierCurve(t, m_startPosition, center, m_destPosition));
        co_await nextFrame();
    }
}

Routine ItemGainEvent::coPulse() {
    return RoutineHelper::coPingPongScale(1.0f, m_destObjectMaxScale, m_destObjectScaleV, false, [this](float scale) {
        // The target may be destroyed while icons are still on their way, so each step tests it.
        if (m_destObject)
            m_destObject->setScale(scale);
    });
}

} // namespace Zumbrel
