#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/IntKey.h"
#include "framework/core/SceneSingleton.h"
#include "game/foundation/Glimmerstep.h"
#include "game/foundation/eResource.h"

#include <map>
#include <vector>

namespace Glimmerstep {

class Speaker;

enum class SoundType { Bgm = 0, SE = 1 };

/// Plays all music and effects by their Resource ids, on one music speaker and twenty effect speakers. Fades are in
/// seconds of unscaled time, so they go on while the game is paused.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    static constexpr int MAX_BGM_POOL_SIZE = 1;
    static constexpr int MAX_SE_POOL_SIZE = 20;
    static constexpr int kDefaultSameCount = 3;

    /// Builds the speakers. Until then nothing is heard, not even the click of a button.
    void initialize();

    /// Music fades the playing track out and then starts. An effect takes the first free speaker, or is dropped; of
    /// its earlier copies, `sameCount` may go on beside it and the oldest others fade out. Id 0 is no sound.
    void play(IntKey resId, SoundType type, float prevFadeOut = 0, float curFadeIn = 0, bool loop = false,
              int sameCount = kDefaultSameCount);
    /// Plays the tracks one after another, round and round, until other music is played.
    void playBgmList(std::vector<int> ids);

    /// Music fades out; effects stop at once.
    void stop(SoundType type, float fadeOut = 0);
    /// Stops the first speaker that last played this sound.
    void stop(IntKey resId, float fadeOut = 0);

    void pause(SoundType type);
    void pause(IntKey resId);
    void unPause(SoundType type);
    void pauseAll();
    void unPauseAll();

    /// A channel that is off goes on playing, unheard.
    void setActiveBgm(bool active);
    void setActiveSE(bool active);
    void setActiveAll(bool active);

    /// The advert layer clears this while it handles an advert's closing. Sounds wait for it before they start.
    void setAdsClosed(bool isClosed) { m_isAdsClosed = isClosed; }

    const std::vector<Ref<Speaker>>& speakers(SoundType type) const { return channel(type).speakers; }

private:
    struct Channel {
        std::vector<Ref<Speaker>> speakers;
        bool isActive = true;
    };

    struct Sound {
        int resId;
        AudioClipPtr clip;
        float fadeIn;
        bool loop;
    };

    Channel& channel(SoundType type) { return type == SoundType::Bgm ? m_bgm : m_se; }
    const Channel& channel(SoundType type) const { return type == SoundType::Bgm ? m_bgm : m_se; }
    void addSpeakers(Channel& channel, const std::string& name, int count);
    void setActive(Channel& channel, bool active);
    Speaker* findSpeaker(int resId) const;
    AudioClipPtr clipOf(int resId);

    void playMusic(const Sound& sound, float prevFadeOut);
    void playEffect(const Sound& sound, float prevFadeOut, int sameCount);
    void setSpeaker(Speaker& speaker, const Sound& sound);
    Routine coPlayWait(Ref<Speaker> speaker, Sound sound);
    Routine coCheckBgmList(std::vector<int> ids);

    Channel m_bgm;
    Channel m_se;
    /// A clip that failed to load stays here as null, so that it is reported once.
    std::map<int, AudioClipPtr> m_clips;
    RoutineHandle m_routineCheckBgmList;
    bool m_isAdsClosed = true;
};

} // namespace Glimmerstep
