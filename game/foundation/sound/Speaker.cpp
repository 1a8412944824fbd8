/*
 * Drives one audio source through a level from 0, silent, to 1, full. Starting, fading and
 * stopping all go through `fadeTo`, which moves the level over time or at once and then runs a
 * callback. `setLevel` alone writes the volume, which lets muting override a fade. The source is
 * made in `onCreate`, so nothing else may be called before it.
 */
#include "game/foundation/sound/Speaker.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace Glimmerstep {

void Speaker::onCreate() {
    m_sound = object().add<AudioSource>();
}

bool Speaker::hasReachedEnd() const {
    // Without a clip there is no end to reach, so the answer is false.
    return m_sound->clip() && m_sound->positionInSamples() >= m_sound->clip()->lengthInSamples();
}

void Speaker::play(int resId, AudioClipPtr clip, float fadeIn, bool loop) {
    m_resId = resId;
    m_sound->setClip(std::move(clip));
    m_sound->setLoop(loop);
    // A finished fade-out leaves the level at 0, so this is needed even when `fadeIn` is 0, to
    // bring it back to 1.
    fadeTo(1, fadeIn, [] {});
    m_sound->play();
}

void Speaker::fadeOut(float duration, Action onSilent) {
    fadeTo(0, duration, std::move(onSilent));
}

void Speaker::stop(float fadeOutDuration) {
    fadeOut(fadeOutDuration, [this] { m_sound->stop(); });
}

void Speaker::setMuted(bool isMuted) {
    m_isMuted = isMuted;
    // The level keeps moving while muted, so unmuting halfway through a fade from 1 to 0 continues
    // at about 0.5.
    setLevel(m_level);
}

void Speaker::fadeTo(float level, float duration, Action onDone) {
    // Two tweens at once would both write the level.
    cancelTweens(*this);
    if (duration > 0) {
        tweenValue(*this, m_level, level, duration, [this](float value) { setLevel(value); })
            .unscaled()
            .onComplete(std::move(onDone));
    } else {
        setLevel(level);
        // Without a duration the callback runs before this returns, so `stop(0)` stops the source
        // immediately.
        onDone();
    }
}

void Speaker::setLevel(float level) {
    m_level = level;
    m_sound->setVolume(m_isMuted ? 0 : level);
}

} // namespace Glimmerstep
