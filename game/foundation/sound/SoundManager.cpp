/*
 * Turns each request into a Sound and gives it to the single music speaker or to one of the effect
 * speakers. Both paths end in `setSpeaker`, which starts the sound at once or, while
 * `m_isAdsClosed` is false, leaves it to a routine that waits. `initialize` must come first,
 * because without speakers a request starts nothing. A playlist is a routine that watches the
 * music speaker, and other music ends it. Clips are fetched on first use and kept by id.
 */
#include "game/foundation/sound/SoundManager.h"

#include "engine/scene/Object.h"
#include "framework/ui/widgets/UIButton.h"
#include "game/foundation/ResourceManager.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/foundation/sound/Speaker.h"

namespace Glimmerstep {
namespace {

/// Takes the copy that has played longest out of the list; of two alike, the later.
Speaker& takeOldest(std::vector<Speaker*>& copies) {
    // The list must not be empty. `playEffect` keeps to this by calling only when the count
    // exceeds a limit of at least 0.
    Speaker* oldest = copies.front();
    for (Speaker* copy : copies)
        if (copy->sound().positionInSamples() >= oldest->sound().positionInSamples())
            oldest = copy;
    std::erase(copies, oldest);
    return *oldest;
}

} // namespace

void SoundManager::initialize() {
    // Existing music speakers show that this has already run. A second call would double the
    // speakers and connect the click sound again.
    if (!m_bgm.speakers.empty())
        return;
    addSpeakers(m_bgm, "Bgm", MAX_BGM_POOL_SIZE);
    addSpeakers(m_se, "SE", MAX_SE_POOL_SIZE);
    UIButton::clickSound().connect(*this, SoundHelper::click);
}

void SoundManager::addSpeakers(Channel& channel, const std::string& name, int count) {
    Object& holder = object().addChild(name);
    for (int i = 0; i < count; ++i)
        channel.speakers.emplace_back(holder.addChild(name + "_Speaker").add<Speaker>());
    // New speakers start unmuted, so a channel that was switched off before they were built is
    // muted here.
    setActive(channel, channel.isActive);
}

void SoundManager::play(IntKey resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop, int sameCount) {
    if (resId == 0)
        return;
    const Sound sound{resId, clipOf(resId), curFadeIn, loop};
    if (type == SoundType::Bgm) {
        // The playlist has to stop before the new track starts, or it would put its own next track
        // on the same speaker. Id 0 returned earlier and leaves a playlist running.
        m_routineCheckBgmList.stop();
        playMusic(sound, prevFadeOut);
    } else {
        playEffect(sound, prevFadeOut, sameCount);
    }
}

AudioClipPtr SoundManager::clipOf(int resId) {
    // A known id is not fetched again, even when its stored clip is null.
    const auto [entry, isNew] = m_clips.try_emplace(resId);
    if (isNew)
        entry->second = ResourceManager::Instance().getResource<AudioClip>(resId);
    return entry->second;
}

void SoundManager::playMusic(const Sound& sound, float prevFadeOut) {
    if (m_bgm.speakers.empty())
        return;
    Speaker& speaker = *m_bgm.speakers.front();
    // A playing track fades out first, and the new one starts from the fade's callback. The
    // callback holds its own copy of `sound`, since it may run after this call has returned. With
    // `prevFadeOut` 0 it runs at once.
    if (speaker.sound().isPlaying())
        speaker.fadeOut(prevFadeOut, [this, &speaker, sound] { setSpeaker(speaker, sound); });
    else
        setSpeaker(speaker, sound);
}

void SoundManager::playEffect(const Sound& sound, float prevFadeOut, int sameCount) {
    std::vector<Speaker*> copies;
    // The search ends at the first free speaker, so just the copies before it are counted.
    for (Speaker* speaker : m_se.speakers) {
        if (!speaker->sound().isPlaying()) {
            setSpeaker(*speaker, sound);
            return;
        }
        if (speaker->resId() == sound.resId)
            copies.push_back(speaker);
        // With `sameCount` 3, a fourth playing copy makes the list four long, and the one furthest
        // into its clip is stopped, leaving three. A negative `sameCount` counts as 0.
        if (std::ssize(copies) > std::max(sameCount, 0))
            takeOldest(copies).stop(prevFadeOut);
    }
}

void SoundManager::setSpeaker(Speaker& speaker, const Sound& sound) {
    if (m_isAdsClosed)
        speaker.play(sound.resId, sound.clip, sound.fadeIn, sound.loop);
    else
        startRoutine(coPlayWait(speaker, sound));
}

// The parameters are values because the routine outlives the call that starts it, and a reference
// to the caller's Sound could dangle.
Routine SoundManager::coPlayWait(Ref<Speaker> speaker, Sound sound) {
    while (!m_isAdsClosed)
        co_await nextFrame();
    setSpeaker(*speaker, sound);
}

void SoundManager::playBgmList(std::vector<int> ids) {
    m_routineCheckBgmList.stop();
    // The routine reads the first id straight away, so it needs a list with at least one. An empty
    // list ends the running playlist but lets its current track play on.
    if (!ids.empty() && !m_bgm.speakers.empty())
        m_routineCheckBgmList = startRoutine(coCheckBgmList(std::move(ids)));
}

Routine SoundManager::coCheckBgmList(std::vector<int> ids) {
    // The index wraps round: three tracks give 0, 1, 2, 0 and so on.
    for (std::size_t index = 0;; index = (index + 1) % ids.size()) {
        // The track must not loop, because reaching the end of the clip is what moves the list on.
        playMusic({ids[index], clipOf(ids[index]), 0, false}, 0);
        // Waiting before the test gives up at least one frame per track, so the endless loop can't
        // hold up the game.
        do
            co_await nextFrame();
        while (!m_bgm.speakers.front()->hasReachedEnd());
    }
}

void SoundManager::stop(SoundType type, float fadeOut) {
    for (Speaker* speaker : speakers(type))
        speaker->stop(type == SoundType::Bgm ? fadeOut : 0);
}

void SoundManager::stop(IntKey resId, float fadeOut) {
    if (Speaker* speaker = findSpeaker(resId))
        speaker->stop(fadeOut);
}

// Looks through music before effects. Null means that no speaker was last given this id, and the
// callers then do nothing.
Speaker* SoundManager::findSpeaker(int resId) const {
    for (const SoundType type : {SoundType::Bgm, SoundType::SE})
        for (Speaker* speaker : speakers(type))
            if (speaker->resId() == resId)
                return speaker;
    return nullptr;
}

void SoundManager::pause(SoundType type) {
    for (Speaker* speaker : speakers(type))
        speaker->sound().pause();
}

void SoundManager::pause(IntKey resId) {
    if (Speaker* speaker = findSpeaker(resId))
        speaker->sound().pause();
}

void SoundManager::unPause(SoundType type) {
    for (Speaker* speaker : speakers(type))
        speaker->sound().unPause();
}

void SoundManager::pauseAll() {
    pause(SoundType::Bgm);
    pause(SoundType::SE);
}

void SoundManager::unPauseAll() {
    unPause(SoundType::Bgm);
    unPause(SoundType::SE);
}

void SoundManager::setActiveBgm(bool active) {
    setActive(m_bgm, active);
}

void SoundManager::setActiveSE(bool active) {
    setActive(m_se, active);
}

void SoundManager::setActiveAll(bool active) {
    setActiveBgm(active);
    setActiveSE(active);
}

// Muting touches the volume alone, so a playlist keeps advancing while music is off. The flag is
// stored as well, for speakers added later.
void SoundManager::setActive(Channel& channel, bool active) {
    channel.isActive = active;
    for (Speaker* speaker : channel.speakers)
        speaker->setMuted(!active);
}

} // namespace Glimmerstep
