/*
 * Moves a value towards its goal over several frames, from one list of tweens that the runner
 * advances. The functions at the end add a tween with a `Begin`, which is called when the delay is
 * over and returns the function that sets the value from then on. Cancelling marks tweens as
 * ended; the runner removes them after its pass, together with those whose target is gone.
 */
#include "engine/motion/Tween.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Drawable.h"
#include "engine/motion/TweenRunner.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Tween::Tween(const Tracked& target, float duration, Begin begin)
    : m_target(target), m_begin(std::move(begin)), m_duration(duration) {}

Tween& Tween::ease(Ease kind) {
    m_ease = kind;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // The delay is negative elapsed time, so whatever a frame overshoots it by already counts
    // towards the first play.
    m_elapsed = -seconds;
    return *this;
}

Tween& Tween::loops(int count, Loop kind) {
    m_loops = count;
    m_loopKind = kind;
    return *this;
}

Tween& Tween::unscaled(bool isUnscaled) {
    m_isUnscaled = isUnscaled;
    return *this;
}

Tween& Tween::onStart(Action callback) {
    m_onStart = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Action callback) {
    m_onComplete = std::move(callback);
    return *this;
}

void Tween::advance() {
    m_elapsed += m_isUnscaled ? frameTime().unscaledDelta() : frameTime().delta();
    if (m_elapsed < 0)
        return;
    if (!m_apply) {
        // The starting value is read here and not when the tween was made, so a delayed tween sets
        // off from wherever its target is by then.
        m_apply = m_begin();
        if (m_onStart)
            m_onStart();
        // `onStart` may have cancelled the tween, which must then leave its target alone.
        if (m_hasEnded)
            return;
    }
    const bool isEndless = m_loops == kForever && m_duration > 0;
    // Whole round trips are dropped, so that the time keeps its precision for hours.
    if (isEndless)
        m_elapsed = std::fmod(m_elapsed, 2 * m_duration);
    const auto allPlays = float(std::max(m_loops, 1));
    // A duration of 0 ends at once, which also avoids the division by it below. The flag is set
    // before `onComplete`, so the callback no longer finds this tween running.
    m_hasEnded = !isEndless && m_elapsed >= m_duration * allPlays;
    applyAt(m_hasEnded ? allPlays : m_elapsed / m_duration);
    if (m_hasEnded && m_onComplete)
        m_onComplete();
}

void Tween::applyAt(float plays) {
    // A whole number counts as the end of a play, not the start of the next: 2 gives play 1 with
    // progress 1, so a yoyo of two plays finishes where it began. The maximum covers 0, which
    // would give play -1.
    const int play = std::max(int(std::ceil(plays)) - 1, 0);
    const float progress = plays - float(play);
    const bool isOnWayBack = m_loopKind == Loop::Yoyo && play % 2 == 1;
    m_apply(Engine::ease(m_ease, isOnWayBack ? 1 - progress : progress));
}

Tween& TweenRunner::add(const Tracked& target, float duration, Tween::Begin begin) {
    // Each tween has its own allocation, so the reference that callers chain settings on survives
    // the growth of the vector.
    return *m_tweens.emplace_back(std::make_unique<Tween>(target, duration, std::move(begin)));
}

void TweenRunner::advance() {
    const auto isOver = [](const std::unique_ptr<Tween>& tween) { return tween->m_hasEnded || !tween->m_target; };
    // A tween made by a callback waits for the next frame.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i)
        if (!isOver(m_tweens[i]))
            logExceptions([&tween = *m_tweens[i]] { tween.advance(); });
    std::erase_if(m_tweens, isOver);
}

void TweenRunner::cancel(const Tracked& target) {
    // Only marks, since a callback may cancel in the middle of `advance`, where erasing would
    // shift the tweens still to come.
    for (const auto& tween : m_tweens)
        if (tween->m_target.get() == &target)
            tween->m_hasEnded = true;
}

bool TweenRunner::isRunning(const Tracked& target) const {
    return std::ranges::any_of(
        m_tweens, [&](const auto& tween) { return !tween->m_hasEnded && tween->m_target.get() == &target; });
}

namespace {

template <class Target, class Value, class Result>
Tween& tweenProperty(Target& target, Value (Target::*get)() const, Result (Target::*set)(Value), Value to,
                     float duration) {
    // The outer function runs once, at the start, and reads `from`; the inner one runs in each
    // frame. Both hold the target by reference, so the runner checks that it still exists before
    // advancing.
    return tweenRunner().add(target, duration, [&target, get, set, to] {
        return [&target, set, from = (target.*get)(), to](float t) {
            using glm::mix;
            (target.*set)(mix(from, to, t));
        };
    });
}

} // namespace

Tween& tweenPosition(Object& target, Vec2 worldPosition, float duration) {
    return tweenProperty(target, &Object::position, &Object::setPosition, worldPosition, duration);
}

Tween& tweenLocalPosition(Object& target, Vec2 position, float duration) {
    return tweenProperty(target, &Object::localPosition, &Object::setLocalPosition, position, duration);
}

Tween& tweenAnchoredPosition(Object& target, Vec2 position, float duration) {
    return tweenProperty(target, &Object::anchoredPosition, &Object::setAnchoredPosition, position, duration);
}

Tween& tweenScale(Object& target, Vec2 scale, float duration) {
    return tweenProperty<Object, Vec2, Object&>(target, &Object::scale, &Object::setScale, scale, duration);
}

Tween& tweenRotation(Object& target, float degrees, float duration) {
    // The degrees are mixed as plain numbers: from 350 to 10 the object turns back through 180,
    // not forward through 360.
    return tweenProperty(target, &Object::rotation, &Object::setRotation, degrees, duration);
}

Tween& tweenOpacity(Object& target, float opacity, float duration) {
    return tweenProperty(target, &Object::opacity, &Object::setOpacity, opacity, duration);
}

Tween& tweenColor(Drawable& target, Color color, float duration) {
    return tweenProperty(target, &Drawable::color, &Drawable::setColor, color, duration);
}

Tween& tweenVolume(AudioSource& target, float volume, float duration) {
    return tweenProperty(target, &AudioSource::volume, &AudioSource::setVolume, volume, duration);
}

Tween& tweenValue(const Tracked& target, float from, float to, float duration, std::function<void(float)> apply) {
    // The start is given by the caller, so nothing is read from the target, which here serves for
    // cancelling and for ending the tween when it is gone.
    return tweenRunner().add(target, duration, [from, to, apply = std::move(apply)] {
        return [from, to, apply](float t) { apply(std::lerp(from, to, t)); };
    });
}

void cancelTweens(const Tracked& target) {
    tweenRunner().cancel(target);
}

bool isTweening(const Tracked& target) {
    return tweenRunner().isRunning(target);
}

} // namespace Engine
