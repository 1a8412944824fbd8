#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Curve.h"

namespace Engine {

class AudioSource;
class Drawable;
class Object;

enum class Loop { Restart, Yoyo };

/// Moves one value of a target, from wherever it is when the tween starts. It runs whether or not the target is
/// active and ends with it. Set it up in the statement that makes it and do not keep the reference:
///
///     tweenScale(panel, Vec2(1), 0.4f).ease(Ease::OutBack).unscaled().onComplete([this] { onOpened(); });
class Tween {
public:
    static constexpr int kForever = -1;
    /// Applies eased progress.
    using Apply = std::function<void(float t)>;
    /// Reads the starting value.
    using Begin = std::function<Apply()>;

    Tween(const Tracked& target, float duration, Begin begin);

    /// `Ease::OutQuad` unless set.
    Tween& ease(Ease kind);
    Tween& delay(float seconds);
    /// How often it plays in all; a yoyo's way back counts as one.
    Tween& loops(int count, Loop kind = Loop::Restart);
    Tween& unscaled(bool isUnscaled = true);
    /// Called in the tween's first frame, after the delay.
    Tween& onStart(Action callback);
    /// Not called when the tween is cancelled or its target is destroyed.
    Tween& onComplete(Action callback);

private:
    friend class TweenRunner;

    void advance();
    void applyAt(float plays);

    Ref<const Tracked> m_target;
    Begin m_begin;
    Apply m_apply;
    Action m_onStart;
    Action m_onComplete;
    float m_duration;
    float m_elapsed = 0;
    int m_loops = 1;
    Loop m_loopKind = Loop::Restart;
    Ease m_ease = Ease::OutQuad;
    bool m_isUnscaled = false;
    bool m_hasEnded = false;
};

Tween& tweenPosition(Object& target, Vec2 worldPosition, float duration);
Tween& tweenLocalPosition(Object& target, Vec2 position, float duration);
Tween& tweenAnchoredPosition(Object& target, Vec2 position, float duration);
Tween& tweenScale(Object& target, Vec2 scale, float duration);
Tween& tweenRotation(Object& target, float degrees, float duration);
Tween& tweenOpacity(Object& target, float opacity, float duration);
Tween& tweenColor(Drawable& target, Color color, float duration);
Tween& tweenVolume(AudioSource& target, float volume, float duration);
Tween& tweenValue(const Tracked& target, float from, float to, float duration, std::function<void(float)> apply);

/// Ends the tweens of `target` where they are, without their callbacks.
void cancelTweens(const Tracked& target);
bool isTweening(const Tracked& target);

} // namespace Engine
