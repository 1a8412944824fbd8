/*
 * Gives the easing formulas and evaluates keyed curves with them. A curve finds the keys on either
 * side of a time, turns the time into progress between them and blends their values by the later
 * key's ease.
 */
#include "engine/motion/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Pulls back by a tenth before it sets off.
float inBack(float t) {
    constexpr float kPull = 1.70158f;
    return t * t * ((kPull + 1) * t - kPull);
}

/// A free fall, then bounces that each last half as long as the one before.
float outBounce(float t) {
    // The fall takes 1 and the bounces 1, 0.5 and 0.25. At t = 0.8 the time is 2.2, which is 0.2
    // into the second bounce: 1 - 0.0625 + 0.0025 = 0.94.
    constexpr float kFallsInAll = 2.75f;
    float time = t * kFallsInAll;
    if (time < 1)
        return time * time;
    time -= 1;
    float half = 0.5f;
    for (; time > 2 * half && half > 0.125f; half /= 2)
        time -= 2 * half;
    return 1 - half * half + (time - half) * (time - half);
}

} // namespace

float ease(Ease kind, float t) {
    // The ends are returned exactly, which `OutElastic` would otherwise miss slightly at 1, and
    // where `Step` makes its jump.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float rest = 1 - t;
    switch (kind) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(rest);
    case Ease::OutBounce: return outBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    case Ease::Step: return 0;
    }
    return t;
}

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {}

float Curve::evaluate(float time) const {
    if (m_keys.empty())
        return 0;
    // `upper_bound` finds the first key strictly later than `time`, so the division below is by
    // more than 0. Where two keys share a time, the second one's value holds from there.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == m_keys.end())
        return last.value;
    // With keys of 0 at time 0 and 10 at time 2, eased linearly, time 0.5 gives progress 0.25 and
    // the value 2.5.
    return std::lerp(last.value, next->value, ease(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace Engine
