#pragma once

#include "engine/audio/AudioSource.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// One voice of the sound manager. Its fade and its muting are kept apart, so that a fade in progress can never make
/// a muted speaker heard. A new fade replaces the one before it.
class Speaker : public Component {
public:
    /// The sound last given to it, whether or not it still plays.
    int resId() const { return m_resId; }
    AudioSource& sound() const { return *m_sound; }
    bool hasReachedEnd() const;

    /// Starts a clip, rising from the speaker's present level.
    void play(int resId, AudioClipPtr clip, float fadeIn, bool loop);
    void fadeOut(float duration, Action onSilent);
    void stop(float fadeOutDuration);
    void setMuted(bool isMuted);

    void onCreate() override;

private:
    void fadeTo(float level, float duration, Action onDone);
    void setLevel(float level);

    Ref<AudioSource> m_sound;
    int m_resId = 0;
    float m_level = 1;
    bool m_isMuted = false;
};

} // namespace Glimmerstep
