// What needs a real window. Run each of these in a process of its own: whatever ran before has left libraries started
// and memory in the allocator, which flatters the figures.
#include "app/Game.h"
#include "engine/audio/MixerDevice.h"
#include "engine/host/Window.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/foundation/Names.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/scenes/GameSceneManager.h"
#include "game/scenes/UILoading.h"
#include "platform/Services.h"
#include "platform/StartupError.h"
#include "platform/desktop/Desktop.h"
#include "tools/autoplay/StagePlayer.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Veteran.h"
#include "tools/pack/Files.h"

#include <fmt/format.h>

#include <cmath>
#include <thread>

namespace Glimmerstep {
namespace {

/// The pace of the game's own loop.
constexpr std::chrono::microseconds kFrame{16'667};

/// A window that has shown an empty frame, so the graphics driver has started. With no display it is null, and the
/// benchmark is skipped. SDL's offscreen driver is no substitute: it shows no frame, and memory piles up under it.
std::unique_ptr<Window> openEmptyWindow(benchmark::State& state) {
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("Glimmerstep");
    } catch (const Platform::StartupError& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
    const Pack::ScratchFolder folder(std::filesystem::temp_directory_path());
    const auto services = Platform::makeDesktop({.persistentFolder = folder / "player"});
    Driver driver;
    driver.startRuntime(*services);
    window->drawScene();
    return window;
}

/// The steps of `main` for a new player, up to the first frame, and on to the first frame with the start button.
void StartToFirstFrame(benchmark::State& state) {
    const std::unique_ptr<Window> window = openEmptyWindow(state);
    if (!window)
        return;
    const Pack::ScratchFolder folder(Driver::builtResourceFolder().parent_path());
    for ([[maybe_unused]] const auto iteration : state) {
        const Stopwatch watch;
        const auto lap = [&](const std::string& name) {
            state.counters[name + "_ms"] = watch.wallMilliseconds();
            state.counters[name + "_cpu_ms"] = watch.processCpuMilliseconds();
        };
        const auto services = Platform::makeDesktop({.persistentFolder = folder / "player"});
        lap("1_services");
        const std::unique_ptr<MixerDevice> mixer = MixerDevice::open({});
        if (!mixer)
            return state.SkipWithError("No sound driver opens");
        lap("2_sound");
        Runtime runtime(*services, *mixer, {.resourceFolder = Driver::builtResourceFolder()});
        startGame();
        runtime.step(Driver::kFrameSeconds, Runtime::Drawing::Off);
        lap("3_scene");
        window->drawScene();
        lap("4_drawn");
        // The logo gives way to the login at once, which brings in the start button's images and the first sound.
        for (auto due = std::chrono::steady_clock::now();
             !GameSceneManager::Instance().isCurrentScene(eScene::Login) || window->isAwaitingImages();) {
            std::this_thread::sleep_until(due += kFrame);
            runtime.step(Driver::kFrameSeconds, Runtime::Drawing::Off);
            window->drawScene();
        }
        lap("5_start_button");
    }
}
BENCHMARK(StartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The first visit to each scene, as the game makes it: behind the curtain, with every frame drawn, but on a virtual
/// clock. The scene is built while the curtain is closed, and its images are read while the curtain rests.
/// `<scene>_build_ms` is the frame that builds it, `<scene>_longest_frame_ms` the longest frame of the whole change,
/// and `<scene>_images_ms` the time from the start of the build to the frame after which none is left unshown for want
/// of an image.
void FirstSightOfScenes(benchmark::State& state) {
    const std::unique_ptr<Window> window = openEmptyWindow(state);
    if (!window)
        return;
    Veteran game;
    screen().setDisplay(window.get());
    window->drawScene();
    const auto visit = [&](const std::string& name, const char* scene, LoadSceneData data) {
        GameSceneManager& scenes = GameSceneManager::Instance();
        scenes.loadScene(scene, std::move(data), true);
        Timings frames;
        std::optional<Stopwatch> sinceBuild;
        bool isAwaiting = true;
        while (!scenes.isCurrentScene(scene) || world().findComponent<UILoading>()) {
            const bool isBuilt = scenes.isCurrentScene(scene);
            const Stopwatch frame;
            game.runtime().step(Driver::kFrameSeconds);
            frames.add(frame);
            if (!isBuilt && scenes.isCurrentScene(scene)) {
                sinceBuild = frame;
                state.counters[name + "_build_ms"] = frame.wallMilliseconds();
                state.counters[name + "_build_cpu_ms"] = frame.cpuMilliseconds();
            }
            // The last frame after which no image is left unshown.
            if (sinceBuild && std::exchange(isAwaiting, window->isAwaitingImages()) && !isAwaiting)
                state.counters[name + "_images_ms"] = sinceBuild->wallMilliseconds();
        }
        frames.report(state, name + "_longest_frame", 1);
    };
    for ([[maybe_unused]] const auto iteration : state) {
        visit("lobby", eScene::Lobby, LobbySceneData{});
        visit("map", eScene::WorldMap, WorldMapSceneData{});
        visit("play", eScene::Play, PlayLoadSceneData{.stageTableId = Veteran::lastStageId()});
    }
    screen().setDisplay(nullptr);
}
BENCHMARK(FirstSightOfScenes)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A frame with all its images, however long they take to read.
void drawWhole(Window& window) {
    for (window.drawScene(); window.isAwaitingImages(); window.drawScene())
        std::this_thread::yield();
}

/// Resident memory beyond the empty window's, over every stage in a row and then all of them again, by way of the world
/// map. Each is drawn whole as it begins, in its first move and at its end, which brings in its images. No sound is
/// loaded.
void MemoryInPlay(benchmark::State& state) {
    constexpr float kIntoTheMoveSeconds = 0.4f;
    const std::unique_ptr<Window> window = openEmptyWindow(state);
    if (!window)
        return;
    const double emptyWindow = residentMebibytes();
    Veteran game;
    game.goToLobby();
    drawWhole(*window);
    int round = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        Samples resident;
        const auto draw = [&] {
            drawWhole(*window);
            resident.add(residentMebibytes() - emptyWindow);
        };
        for (int stageId = 1; stageId <= Veteran::lastStageId(); ++stageId) {
            game.goToWorldMap();
            drawWhole(*window);
            game.beginStage(stageId);
            draw();
            Autoplay::makeMove(game);
            game.runFor(kIntoTheMoveSeconds);
            draw();
            Autoplay::playStage(game);
            draw();
        }
        const std::string name = "round" + std::to_string(++round);
        state.counters[name + "_median_MiB"] = resident.quantile(0.5);
        state.counters[name + "_most_MiB"] = resident.quantile(1);
    }
    game.requireNoErrors();
    state.counters["empty_window_MiB"] = emptyWindow;
}
BENCHMARK(MemoryInPlay)->Iterations(2)->Unit(benchmark::kSecond);

/// The first move of every stage, with the frames that follow it drawn in the window. An image that a frame is first to
/// need leaves that frame unshown while it is read: `unshown_frames` counts those, over all the stages, and
/// `longest_frame_ms` is the longest of the frames.
void MovesInAWindow(benchmark::State& state) {
    constexpr int kFramesAfterAMove = 90;
    const std::unique_ptr<Window> window = openEmptyWindow(state);
    if (!window)
        return;
    Veteran game;
    for ([[maybe_unused]] const auto iteration : state) {
        Timings frames;
        int unshown = 0;
        for (int stageId = 1; stageId <= Veteran::lastStageId(); ++stageId) {
            game.beginStage(stageId);
            screen().setDisplay(window.get());
            drawWhole(*window);
            Autoplay::makeMove(game);
            for (int frame = 0; frame < kFramesAfterAMove; ++frame) {
                const Stopwatch watch;
                game.runtime().step(Driver::kFrameSeconds);
                frames.add(watch);
                unshown += window->isAwaitingImages() ? 1 : 0;
            }
            screen().setDisplay(nullptr);
        }
        frames.report(state, "longest_frame", 1);
        frames.report(state, "p99_frame", 0.99);
        state.counters["unshown_frames"] = unshown;
    }
    game.requireNoErrors();
}
BENCHMARK(MovesInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

/// Steps the run at the game's own pace on the wall clock, and keeps what those frames cost the whole process (the
/// graphics driver's threads with ours) as a share of one core.
class PacedFrames {
public:
    /// Returns the number of frames.
    int run(Driver& game, float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / Driver::kFrameSeconds));
        // As the game's loop does, it spaces frames evenly and does not hurry to make up for slow ones.
        auto due = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            std::this_thread::sleep_until(due);
            due = std::max(due + kFrame, std::chrono::steady_clock::now());
            game.runtime().step(Driver::kFrameSeconds);
        }
        return frames;
    }

    void measure(benchmark::State& state, Driver& game, const std::string& name) {
        constexpr float kSettleSeconds = 1;
        // How much of the lobby its dancers and lights change differs by a fifth from one stretch of three seconds to
        // the next: six even that out.
        constexpr float kMeasuredSeconds = 6;
        run(game, kSettleSeconds);
        const Stopwatch watch;
        const int frames = run(game, kMeasuredSeconds);
        const double wall = watch.wallMilliseconds();
        const double processCpu = watch.processCpuMilliseconds();
        state.counters[name + "_core_pct"] = 100 * processCpu / wall;
        state.counters[name + "_cpu_ms_a_frame"] = processCpu / frames;
        state.counters[name + "_game_thread_pct"] = 100 * watch.cpuMilliseconds() / wall;
        state.counters[name + "_fps"] = frames * 1000 / wall;
    }
};

/// What each screen costs the processor while nothing is done on it, at 60 frames a second in a window of 720 x 1280
/// pixels: `<screen>_core_pct` is the processor time of all the threads, the graphics driver's too, in % of one core;
/// `<screen>_game_thread_pct` that of the game's own thread; `<screen>_fps` the frames that the loop kept up, and
/// `<screen>_cpu_ms_a_frame` the processor time of all threads for each frame, which a loop that falls behind does not
/// flatter.
/// The stage shows no hint. The options are the window over the lobby, behind which the lobby rests, and over the
/// stage; the window over the world map is a stage's, around which the map's fireworks go on.
void ScreensAtRest(benchmark::State& state) {
    const std::unique_ptr<Window> window = openEmptyWindow(state);
    if (!window)
        return;
    Veteran game;
    // The stage is to wait for a move with no hint showing.
    GameSettings::instance().assistantDelayTime = 3600;
    screen().setDisplay(window.get());
    PacedFrames frames;
    for ([[maybe_unused]] const auto iteration : state) {
        frames.measure(state, game, "title");
        game.goToLobby();
        frames.measure(state, game, "lobby");
        game.press("Options");
        game.waitForWindow(eWindow::Option);
        frames.measure(state, game, "window_over_lobby");
        game.pressKey(Key::Back);
        game.goToWorldMap();
        frames.measure(state, game, "world_map");
        game.press(fmt::format("Stage{}", Veteran::lastStageId()));
        game.waitForWindow(eWindow::Stage);
        frames.measure(state, game, "window_over_map");
        game.pressKey(Key::Back);
        game.beginStage(1);
        frames.measure(state, game, "stage_waiting");
        game.press("Options");
        game.waitForWindow(eWindow::Option);
        frames.measure(state, game, "window_over_stage");
    }
    screen().setDisplay(nullptr);
    game.requireNoErrors();
}
BENCHMARK(ScreensAtRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Glimmerstep
