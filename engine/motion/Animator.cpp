/*
 * Plays one state at a time, each a set of tracks, drivers and timed events. Entering a state
 * first puts back what the previous one moved, then takes the pose at time 0. Each frame advances
 * the time, poses, fires the events that are due and, at the end, loops, goes on to the next state
 * or holds. Poses and callbacks may themselves switch states, so the frame checks for that before
 * it goes on.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Vec2 restValueOf(const Object& target, Channel channel) {
    switch (channel) {
    case Channel::X:
    case Channel::Y: return target.anchoredPosition();
    case Channel::Rotation: return Vec2(target.rotation());
    case Channel::Opacity: return Vec2(target.opacity());
    case Channel::Active: return Vec2(target.isActive());
    default: return target.scale();
    }
}

} // namespace

// A channel for one axis keeps the other axis as it is now, so that X and Y tracks can share an
// object. With a rest of x = 100, a value of 20 gives 120.
void AnimationState::Track::set(float value) const {
    Object* object = target;
    if (!object)
        return;
    switch (channel) {
    case Channel::X: object->setAnchoredPosition({atRest.x + value, object->anchoredPosition().y}); break;
    case Channel::Y: object->setAnchoredPosition({object->anchoredPosition().x, atRest.y + value}); break;
    case Channel::Rotation: object->setRotation(atRest.x + value); break;
    case Channel::Scale: object->setScale(atRest * value); break;
    case Channel::ScaleX: object->setScale({atRest.x * value, object->scale().y}); break;
    case Channel::ScaleY: object->setScale({object->scale().x, atRest.y * value}); break;
    case Channel::Opacity: object->setOpacity(value); break;
    case Channel::Active: object->setActive(value > 0.5f); break;
    }
}

// Gives each channel the value that leads back to `atRest`: 0 where it is added, 1 where it is
// multiplied, and the recorded value itself where it is set as it is.
void AnimationState::Track::rest() const {
    switch (channel) {
    case Channel::X:
    case Channel::Y:
    case Channel::Rotation: return set(0);
    case Channel::Opacity:
    case Channel::Active: return set(atRest.x);
    default: return set(1);
    }
}

AnimationState& AnimationState::track(Object& target, Channel channel, Curve curve) {
    m_tracks.push_back({target, channel, std::move(curve), restValueOf(target, channel)});
    return *this;
}

AnimationState& AnimationState::drive(std::function<void(float)> apply) {
    m_drivers.push_back(std::move(apply));
    return *this;
}

AnimationState& AnimationState::event(float time, Action callback) {
    // An event beyond the end is moved to it, so one at 3 in a state of 2 seconds fires at 2.
    // `upper_bound` keeps the list sorted, which `fireEventsUpTo` relies on, and events of equal
    // time in the order they were added.
    time = std::min(time, m_duration);
    m_events.insert(std::ranges::upper_bound(m_events, time, {}, &Event::time), {time, std::move(callback)});
    return *this;
}

AnimationState& AnimationState::loop() {
    m_loops = true;
    return *this;
}

AnimationState& AnimationState::then(std::string nextState) {
    m_nextState = std::move(nextState);
    return *this;
}

void AnimationState::pose(float time) const {
    for (const Track& track : m_tracks)
        track.set(track.curve.evaluate(time));
    for (const auto& driver : m_drivers)
        driver(time);
}

AnimationState& Animator::addState(std::string name, float duration) {
    // A deque keeps its elements in place when it grows at the end, so returned references and
    // `m_current` stay valid as states are added.
    return m_states.emplace_back(std::move(name), duration);
}

void Animator::addTrigger(std::string trigger, std::string state) {
    m_triggers.emplace_back(std::move(trigger), std::move(state));
}

void Animator::play(std::string_view state) {
    const auto found = std::ranges::find(m_states, state, &AnimationState::m_name);
    if (found == m_states.end())
        return writeLog(LogRoute::Error, fmt::format("{} has no animation called {}", object().path(), state));
    enter(*found);
}

void Animator::setTrigger(std::string_view trigger) {
    // An entry whose state is still playing is passed over and the search goes on. One trigger
    // listed for two states therefore switches between them.
    for (const auto& [name, state] : m_triggers)
        if (name == trigger && (state != currentState() || m_hasEnded))
            return play(state);
}

std::string_view Animator::currentState() const {
    return m_current ? m_current->m_name : std::string_view();
}

// A state that was asked for just before the activation, by another component's `onCreate` say, is left to play.
void Animator::onActivate() {
    if (!m_current && !m_states.empty())
        enter(m_states.front());
}

void Animator::onDeactivate() {
    leave();
}

void Animator::leave() {
    // Counted even when nothing was playing, so that `fireEventsUpTo` notices any change made by a
    // callback, including a restart of the same state.
    ++m_playCount;
    // `m_current` is cleared before the tracks rest, so a `leave` called from within finds nothing
    // left to put back.
    if (const AnimationState* state = std::exchange(m_current, nullptr))
        for (const auto& track : state->m_tracks)
            track.rest();
}

void Animator::enter(const AnimationState& state) {
    leave();
    m_current = &state;
    m_time = 0;
    m_nextEvent = 0;
    m_hasEnded = false;
    state.pose(0);
}

void Animator::onAnimate() {
    if (!m_current || m_hasEnded)
        return;
    const AnimationState& state = *m_current;
    m_time += (m_isUnscaled ? frameTime().unscaledDelta() : frameTime().delta()) * m_speed;
    state.pose(std::min(m_time, state.m_duration));
    // The pose alone may have ended the state, through a driver that calls `play` for example, so
    // this is checked before its events fire.
    if (m_current != &state || !fireEventsUpTo(m_time) || m_time < state.m_duration)
        return;
    if (state.m_loops) {
        // The excess carries over: at 2.3 in a state of 2 seconds the next round goes on from 0.3.
        // A duration of 0 is kept from `fmod`, which would give NaN.
        m_time = state.m_duration > 0 ? std::fmod(m_time, state.m_duration) : 0;
        m_nextEvent = 0;
    } else if (state.m_nextState.empty()) {
        // The state stays current, so its pose holds and `leave` can still put its tracks back.
        m_hasEnded = true;
    } else {
        play(state.m_nextState);
    }
}

// False when an event ended the state or began another.
bool Animator::fireEventsUpTo(float time) {
    const unsigned playCount = m_playCount;
    const auto& events = m_current->m_events;
    while (playCount == m_playCount && m_nextEvent < events.size() && events[m_nextEvent].time <= time)
        events[m_nextEvent++].callback();
    return playCount == m_playCount;
}

} // namespace Engine
