#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a track moves, relative to how the object stood when the track was added: `X`, `Y` and `Rotation` are added
/// to that, the scales multiply it. `Opacity` and `Active` (above 0.5) are set as they are.
enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Active };

/// One named animation. Times are seconds from its beginning.
class AnimationState {
public:
    AnimationState(std::string name, float duration) : m_name(std::move(name)), m_duration(duration) {}

    AnimationState& track(Object& target, Channel channel, Curve curve);
    /// Calls `apply` with the state's time in every frame, for what no channel covers.
    AnimationState& drive(std::function<void(float time)> apply);
    /// Calls `callback` when the state's time reaches `time`, once in each round.
    AnimationState& event(float time, Action callback);
    AnimationState& loop();
    /// The state that follows this one's end. Without one the last pose is held.
    AnimationState& then(std::string nextState);

private:
    friend class Animator;

    struct Track {
        Ref<Object> target;
        Channel channel;
        Curve curve;
        Vec2 atRest;

        void set(float value) const;
        void rest() const;
    };
    struct Event {
        float time;
        Action callback;
    };

    void pose(float time) const;

    std::string m_name;
    float m_duration;
    std::vector<Track> m_tracks;
    std::vector<std::function<void(float)>> m_drivers;
    std::vector<Event> m_events;
    std::string m_nextState;
    bool m_loops = false;
};

/// Plays one of its states at a time. The first state added is the default, which begins whenever the object is
/// activated. When a state is left, what it moved goes back to rest.
class Animator : public Component {
public:
    AnimationState& addState(std::string name, float duration);
    void addTrigger(std::string trigger, std::string state);

    /// Begins the state anew and takes its first pose at once. An unknown name is logged as an error.
    void play(std::string_view state);
    /// Goes to the trigger's state unless it is playing.
    void setTrigger(std::string_view trigger);
    /// Empty while the object is inactive.
    std::string_view currentState() const;

    void setSpeed(float speed) { m_speed = speed; }
    void setUnscaled(bool isUnscaled) { m_isUnscaled = isUnscaled; }

    void onActivate() override;
    void onAnimate() override;
    void onDeactivate() override;

private:
    void leave();
    void enter(const AnimationState& state);
    bool fireEventsUpTo(float time);

    std::deque<AnimationState> m_states;
    std::vector<std::pair<std::string, std::string>> m_triggers;
    const AnimationState* m_current = nullptr;
    std::size_t m_nextEvent = 0;
    unsigned m_playCount = 0;
    float m_time = 0;
    float m_speed = 1;
    bool m_isUnscaled = false;
    bool m_hasEnded = false;
};

} // namespace Engine
