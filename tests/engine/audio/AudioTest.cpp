/*
 * Checks playback twice: through AudioSource, where stepped frames advance the sound and positions
 * are exact, and through the real mixer, which runs on its own thread. For the mixer a tap passes
 * the mixed samples to the fixture, which keeps the loudest one and counts buffers; tests change a
 * voice and then listen for silence or sound. The last part starts this same program many times
 * over, since a fault at start shows only in a fresh process.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sdl.h"
#include "platform/Files.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/platform/Process.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view kEffect = "Sound/SE/SEClick";
constexpr std::string_view kMusic = "Sound/Bgm/BgmClub1";

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& m_source = world().create("Speaker").add<AudioSource>();
};

TEST_F(AudioSourceTest, TheSilentDeviceKeepsTimeThroughPausesToTheEnd) {
    EXPECT_FALSE(loadAudioClip("Sound/SE/Nothing"));
    m_source.setClip(loadAudioClip(kMusic));
    m_source.play();
    runFor(1);
    m_source.pause();
    runFor(1);
    EXPECT_FALSE(m_source.isPlaying());
    m_source.unPause();
    runFor(1);
    // Played for 1 s, paused for 1 s, played for 1 s: the pause adds nothing, so the position is
    // exactly two seconds of samples.
    EXPECT_EQ(m_source.positionInSamples(), 2 * kSampleRate);

    ASSERT_TRUE(runUntil([&] { return !m_source.isPlaying(); }, 300));
    // A sound that ended by itself stays at its end and does not go back to 0.
    EXPECT_EQ(m_source.positionInSamples(), m_source.clip()->lengthInSamples());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilItsObjectIsDeactivated) {
    m_source.setClip(loadAudioClip(kEffect));
    m_source.setLoop(true);
    m_source.play();
    runFor(5);
    EXPECT_TRUE(m_source.isPlaying());
    // A loop wraps its position, so it stays below the length however long it plays.
    EXPECT_LT(m_source.positionInSamples(), m_source.clip()->lengthInSamples());

    m_source.object().setActive(false);
    EXPECT_FALSE(m_source.isPlaying());
}

/// Listens to the real mixer, which runs in real time on a thread of its own.
class MixerTest : public EngineTest {
protected:
    /// The loudest sample of the next few buffers that are mixed from start to end.
    float listen() {
        // A buffer may be half mixed when a test changes something, so two are let pass before the
        // peak is cleared. Without that, old sound could spoil a check for exact silence.
        waitForBuffers(2);
        m_peak = 0;
        waitForBuffers(6);
        return m_peak;
    }

    // The path must name an existing clip, as the result of loading is dereferenced unchecked. The
    // sound lasts no longer than the returned voice.
    std::unique_ptr<Voice> play(std::string_view path, float volume = 1, bool loops = true) {
        return m_mixer->play(*loadAudioClip(path), volume, loops);
    }

    std::atomic<float> m_peak = 0;
    std::atomic<int> m_buffers = 0;
    // Declared after the peak and the counter, so it is destroyed before them: its thread writes
    // to both through the tap.
    std::unique_ptr<MixerDevice> m_mixer =
        MixerDevice::open({.isMuted = true, .tap = [this](std::span<const float> samples) { hear(samples); }});

private:
    // Runs on the mixer's thread. The peak is stored before the count goes up, so whoever wakes on
    // the count finds the buffer's peak in place.
    void hear(std::span<const float> samples) {
        for (const float sample : samples)
            m_peak = std::max(m_peak.load(), std::abs(sample));
        ++m_buffers;
        m_buffers.notify_all();
    }

    // Each turn reads the count and sleeps until it differs. Several buffers may pass in one turn,
    // so this waits for at least `count` of them. It needs a mixer opened with the tap, or it
    // never returns.
    void waitForBuffers(int count) {
        while (count-- > 0)
            m_buffers.wait(m_buffers);
    }
};

TEST_F(MixerTest, EffectsAndMusicObeyVolumePauseAndSuspension) {
    for (const std::string_view path : {kEffect, kMusic}) {
        SCOPED_TRACE(path);
        std::unique_ptr<Voice> voice = play(path, 0);
        EXPECT_EQ(listen(), 0);
        voice->setVolume(1);
        EXPECT_GT(listen(), 0.02f);

        m_mixer->setSuspended(true);
        EXPECT_EQ(listen(), 0);
        EXPECT_TRUE(voice->isPlaying());
        // Paused while suspended: lifting the suspension must not also lift the pause of the
        // voice.
        voice->setPaused(true);
        m_mixer->setSuspended(false);
        EXPECT_EQ(listen(), 0);
        voice->setPaused(false);
        EXPECT_GT(listen(), 0.02f);

        voice.reset();
        EXPECT_EQ(listen(), 0);
    }
}

TEST_F(MixerTest, AnEffectEndsAtItsLengthAndNewMusicTakesOverFromTheOld) {
    std::unique_ptr<Voice> old = play(kMusic);
    const std::unique_ptr<Voice> music = play(kMusic);
    // The old voice stops as soon as new music starts, though its handle still exists. Letting go
    // of that handle afterwards must not stop the new music, as checked at the end.
    EXPECT_FALSE(old->isPlaying());
    old.reset();

    const std::unique_ptr<Voice> click = play(kEffect, 1, false);
    while (click->isPlaying())
        listen();
    EXPECT_EQ(click->position(), loadAudioClip(kEffect)->lengthInSamples());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(music->position(), 0);
}

TEST_F(MixerTest, ManySoundsTogetherAllPlayAndDoNotClip) {
    std::vector<std::unique_ptr<Voice>> voices(40);
    for (auto& voice : voices)
        voice = play(kEffect);
    // Forty copies of one effect at full volume add up far beyond a single one. The peak must stay
    // below 1 but above 0.9, so that the mix is held back and not simply made quiet.
    EXPECT_THAT(listen(), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.0f)));
    EXPECT_TRUE(std::ranges::all_of(voices, &Voice::isPlaying));
}

TEST_F(MixerTest, EveryClipPlaysInTurnAndThoseLetGoToSaveMemorySparePlayingOnes) {
    const std::unique_ptr<Voice> held = play(kEffect);
    const std::filesystem::path folder = resources().find(kEffect, ".ogg")->parent_path();
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        paths.push_back("Sound/SE/" + file.path().stem().string());
    ASSERT_GT(paths.size(), 30u);
    // Each voice lives for one expression only, so its clip is free to be let go, while `held`
    // keeps playing throughout. The first path is played again at the end, when it may have to be
    // loaded anew.
    for (const std::string& path : paths)
        EXPECT_TRUE(play(path, 0, false)->isPlaying()) << path;

    EXPECT_TRUE(held->isPlaying());
    EXPECT_GT(listen(), 0.02f);
    EXPECT_TRUE(play(paths.front(), 1, false)->isPlaying());
}

/// One start of the game in small: the mixer opens, images are read on threads of their own, and the first sounds play.
/// It runs in a process of its own, since what it is about happens once in a process.
TEST_F(MixerTest, DISABLED_PlaysItsFirstSoundsWhileImagesAreRead) {
    const std::optional<std::string> image = Platform::readFile(*resources().find("Atlas/shop_1-half", ".png"));
    ASSERT_TRUE(image);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(image->data()), image->size());
    std::atomic<bool> isReady = false;
    constexpr int kReaders = 12;
    std::vector<std::thread> readers;
    readers.reserve(kReaders);
    for (int i = 0; i < kReaders; ++i)
        readers.emplace_back([&] {
            // Holds the threads back so that they decode together. One that gets here after the
            // flag is set goes straight on. `bytes` points into `image`, which outlives the
            // threads because they are joined below.
            isReady.wait(false);
            EXPECT_TRUE(decodeSurface(bytes));
        });
    isReady = true;
    isReady.notify_all();
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_TRUE(play(kMusic));
    EXPECT_TRUE(play(kEffect));
}

TEST(MixerStartTest, SoundPlaysAtEveryStart) {
    // Without care about one start in fifty was silent.
    constexpr int kStarts = 400;
    constexpr int kAtOnce = 10;
    // The path leads to the running test program itself. The filter must follow the name of the
    // test above: a run that matches no test ends with 0 and would count as a good start.
    const std::vector<std::string> command{"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                           "--gtest_filter=MixerTest.DISABLED_PlaysItsFirstSoundsWhileImagesAreRead"};
    int silentStarts = 0;
    // Runs 40 rounds of 10 processes. kStarts has to be a multiple of kAtOnce, or more would start
    // than the message says. At one silent start in fifty, about 8 of the 400 would fail.
    for (int started = 0; started < kStarts; started += kAtOnce) {
        std::vector<std::unique_ptr<Testing::Process>> starts;
        starts.reserve(kAtOnce);
        for (int i = 0; i < kAtOnce; ++i)
            starts.push_back(std::make_unique<Testing::Process>(command, "/dev/null"));
        for (const std::unique_ptr<Testing::Process>& start : starts)
            silentStarts += start->wait() != 0;
    }
    EXPECT_EQ(silentStarts, 0) << "of " << kStarts;
}

TEST_F(MixerTest, ItOpensWhereThereIsNoSoundDevice) {
    // The old mixer is closed first, so that the new one opens the sound system under the changed
    // variable. This one has no tap, so listen() cannot be used on it.
    m_mixer.reset();
    setenv("SDL_AUDIODRIVER", "absent", 1);
    m_mixer = MixerDevice::open({});
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(m_mixer);
    EXPECT_TRUE(play(kEffect)->isPlaying());
}

} // namespace
} // namespace Engine
