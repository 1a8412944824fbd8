/*
 * Plays music and effects through SoundManager and checks which speakers are sounding and how
 * loud. Sounds go to a fixed set of speakers for each SoundType, and playing lists the ids of
 * those at work, in speaker order. Fades and waiting sounds move on with frames, so tests run time
 * between a call and its check. The tests cover fading, the limits on effects, silence during
 * adverts, playlists and unknown sounds.
 */
#include "game/foundation/sound/SoundManager.h"

#include "framework/ui/widgets/UIButton.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/foundation/sound/Speaker.h"
#include "tests/support/foundation/FoundationTest.h"

namespace Glimmerstep {
namespace {

using enum eResource;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public FoundationTest {
protected:
    std::vector<eResource> playing(SoundType type) const {
        std::vector<eResource> sounds;
        for (const Speaker* speaker : sound.speakers(type))
            if (speaker->sound().isPlaying())
                sounds.push_back(static_cast<eResource>(speaker->resId()));
        return sounds;
    }
    // Looped, so a copy goes on until something stops it and the number of busy speakers stays
    // under the test's control.
    void loopEffect(eResource id, int sameCount) { sound.play(id, SoundType::SE, 0, 0, true, sameCount); }

    SoundManager& sound = SoundManager::Instance();
    // Must stay below sound, because members are initialised in the order they are declared.
    AudioSource& music = sound.speakers(SoundType::Bgm).front()->sound();
};

TEST_F(SoundManagerTest, MusicCrossFadesEvenWhileTheGameIsPaused) {
    sound.play(BgmIntro, SoundType::Bgm);
    frameTime().setScale(0);
    sound.play(BgmClub1, SoundType::Bgm, 1, 1, true);
    // The fades follow one another. At 0.5 the old music is half faded out, at 1.2 the new one is
    // 0.2 into its fade in, and at 2.2 both are over.
    runFor(0.5f);
    EXPECT_THAT(playing(SoundType::Bgm), ElementsAre(BgmIntro));
    EXPECT_LT(music.volume(), 0.9f);

    runFor(0.7f);
    EXPECT_THAT(playing(SoundType::Bgm), ElementsAre(BgmClub1));
    EXPECT_LT(music.volume(), 0.9f);
    runFor(1);
    EXPECT_EQ(music.volume(), 1);
}

TEST_F(SoundManagerTest, MusicSwitchedOffInTheMiddleOfAFadeStaysSilent) {
    sound.play(BgmIntro, SoundType::Bgm);
    sound.stop(SoundType::Bgm);
    sound.play(BgmClub1, SoundType::Bgm, 0, 1);
    runFor(0.3f);
    sound.setActiveBgm(false);
    // The fade would have ended at full volume by now. The music keeps playing at 0, so switching
    // it on again needs no restart.
    runFor(1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.volume(), 0);

    sound.setActiveBgm(true);
    EXPECT_EQ(music.volume(), 1);
}

TEST_F(SoundManagerTest, TheOldestCopyOfAnEffectGivesWay) {
    const auto& speakers = sound.speakers(SoundType::SE);
    for (int copy = 0; copy < 3; ++copy) {
        loopEffect(SELevelComplete, 1);
        stepFrames();
    }
    EXPECT_FALSE(speakers[0]->sound().isPlaying());
    // A sameCount of 1 still leaves two copies: the new one and one older. The third call
    // therefore silences the first speaker.
    EXPECT_THAT(playing(SoundType::SE), ElementsAre(SELevelComplete, SELevelComplete));

    SoundHelper::click();
    EXPECT_EQ(speakers[0]->sound().volume(), 1) << "a speaker that was faded out starts its next effect in full";
}

TEST_F(SoundManagerTest, AnEffectIsDroppedWhenEverySpeakerIsBusy) {
    // The high sameCount keeps the limit on copies out of play, so the number of speakers is what
    // turns the click away.
    for (int copy = 0; copy < SoundManager::MAX_SE_POOL_SIZE; ++copy)
        loopEffect(SERouletteRun, 100);
    SoundHelper::click();
    EXPECT_THAT(playing(SoundType::SE), testing::Each(SERouletteRun));

    sound.stop(SERouletteRun);
    // Stopping by id ends one copy, not all that share it.
    EXPECT_EQ(playing(SoundType::SE).size(), SoundManager::MAX_SE_POOL_SIZE - 1u);
}

TEST_F(SoundManagerTest, SoundWaitsWhileAnAdvertCloses) {
    sound.setAdsClosed(false);
    UIButton::clickSound().emit();
    stepFrames(3);
    EXPECT_THAT(playing(SoundType::SE), IsEmpty());

    // The click was held back, not lost, and sounds within a frame of the advert closing.
    sound.setAdsClosed(true);
    stepFrames();
    EXPECT_THAT(playing(SoundType::SE), ElementsAre(SEClick));
}

TEST_F(SoundManagerTest, APlaylistGoesRoundUntilOtherMusicIsPlayed) {
    const auto hear = [&](eResource id) {
        return runUntil([&] { return playing(SoundType::Bgm) == std::vector{id}; }, 5);
    };
    sound.playBgmList({static_cast<int>(SESwap), static_cast<int>(SEGetStar)});
    // Hearing the second entry and then the first again shows that the list wraps round.
    EXPECT_TRUE(hear(SEGetStar));
    EXPECT_TRUE(hear(SESwap));

    sound.play(SEPurchase, SoundType::Bgm);
    // Waits the full limit in vain: other music ends the list for good.
    EXPECT_FALSE(hear(SEGetStar));
}

TEST_F(SoundManagerTest, AMissingSoundIsReportedOnce) {
    // An id of 0 is passed over without an error, so the single report belongs to 777, however
    // often it is asked for.
    SoundHelper::playEffect(0);
    SoundHelper::playEffect(777);
    SoundHelper::playEffect(777);
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(playing(SoundType::SE), IsEmpty());
}

} // namespace

} // namespace Glimmerstep
