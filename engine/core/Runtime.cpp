/*
 * Owns one run: its parts, its singletons and the order of work within a frame. The constructor
 * makes the run current for its thread, and the accessors at the end reach its parts through that
 * pointer, throwing where the thread has none. `step` takes a frame from clocks and input through
 * updates, tweens and layout to drawing and destruction. Teardown empties the run while it is
 * still current.
 */
#include "engine/core/Runtime.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/PointerRouter.h"
#include "engine/motion/TweenRunner.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>

namespace Engine {

// Members are destroyed in reverse order, so those declared later may lean on earlier ones. The
// cosmetic generator starts from the inverted seed, which keeps its sequence apart from the one
// that decides the game.
struct Runtime::Parts {
    Parts(Platform::Services& platform, AudioDevice& audio, const Options& options)
        : platform(platform), audio(audio), logSink(options.logSink), resources(options.resourceFolder),
          random(options.seed), cosmeticRandom(~options.seed) {}

    Platform::Services& platform;
    AudioDevice& audio;
    LogSink logSink;
    Resources resources;
    Random random;
    Random cosmeticRandom;
    FrameTime frameTime;
    WallClock wallClock;
    Screen screen;
    Input input;
    PointerRouter pointerRouter;
    Templates templates;
    RoutineRunner routines;
    TweenRunner tweens;
    std::unique_ptr<World> world;
};

namespace {

thread_local Runtime* t_current = nullptr;

Runtime::Parts& currentParts() {
    return Runtime::current().parts();
}

} // namespace

Runtime::Runtime(Platform::Services& platform, AudioDevice& audio, Options options)
    : m_parts(std::make_unique<Parts>(platform, audio, options)) {
    // Throwing here skips the destructor, so the run that is already current stays so.
    if (t_current)
        throw std::logic_error("A thread has one Runtime at a time");
    // Set before the world is made, so that code run by its constructor can already use the
    // accessors.
    t_current = this;
    m_parts->world = std::make_unique<World>();
    if (options.virtualClock)
        m_parts->wallClock.set(*options.virtualClock);
}

// Routines and tweens go before the world whose objects they may act on, and singletons go last.
// `t_current` is cleared only after that, since destructors may still call the accessors.
Runtime::~Runtime() {
    m_parts->routines.clear();
    m_parts->tweens.clear();
    m_parts->world.reset();
    while (!m_singletons.empty()) {
        // Taken off the list and out of its slot before it dies at the end of this pass. A
        // destructor that asks for a singleton already gone gets a new one, which the loop then
        // destroys as well.
        const std::shared_ptr<void> newest = std::move(m_singletons.back());
        m_singletons.pop_back();
        std::ranges::replace(m_slots, newest.get(), nullptr);
    }
    t_current = nullptr;
}

Runtime& Runtime::current() {
    if (!t_current)
        throw std::logic_error("There is no Runtime on this thread");
    return *t_current;
}

bool Runtime::exists() {
    return t_current;
}

void Runtime::step(float realSeconds, Drawing drawing) {
    Parts& parts = *m_parts;
    World& world = *parts.world;
    // What the frame changes is stored at its end, in one piece.
    const Platform::Preferences::Batch saves(parts.platform.preferences());
    // The clocks move first, so everything later in the frame reads the same new time.
    parts.frameTime.beginFrame(realSeconds);
    parts.wallClock.advance(std::chrono::round<TimeSpan>(std::chrono::duration<double>(realSeconds)));
    parts.audio.update(realSeconds);

    // A scene that has just been loaded starts before anything can press it or call back into it.
    if (world.loadPendingScene()) {
        parts.input.beginScene();
        world.startComponents();
    }
    logExceptions([&] { parts.platform.update(); });
    parts.input.beginFrame();
    parts.pointerRouter.route(parts.input);
    // Runs again for components added since the scene began, for instance by a press, so that they
    // start before `runFrame`.
    world.startComponents();
    world.runFrame();
    // Routines and tweens run between the frame and late-frame passes, so late code and layout
    // work with the values they set.
    parts.routines.resumeDue();
    parts.tweens.advance();
    world.runAnimation();
    world.runLateFrame();
    world.runLayout();
    if (drawing == Drawing::On)
        parts.screen.draw();
    parts.routines.resumeAtEndOfFrame();
    // Last, so that objects doomed during the frame outlive its drawing and its end-of-frame
    // routines.
    world.destroyDoomed();
}

void Runtime::setPaused(bool isPaused) {
    if (std::exchange(m_isPaused, isPaused) != isPaused)
        m_parts->world->notifyPause(isPaused);
}

void Runtime::fail(std::string message) {
    // The first message is kept, as later failures are often consequences of it.
    if (!m_failure)
        m_failure = std::move(message);
    requestQuit();
}

void Runtime::quit() {
    // The flag is set before the components are told, so a component that calls `quit` in turn
    // does not start a second round.
    if (!std::exchange(m_hasQuit, true))
        m_parts->world->notifyQuit();
}

std::size_t Runtime::nextSingletonSlot() {
    // Slot numbers are shared by all runs in the process, and threads may ask for one at once,
    // hence the atomic.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* Runtime::addSingleton(std::size_t slot, std::shared_ptr<void> instance) {
    // Slots can fill out of order: when slot 5 comes first, the list grows to 6 and slots 0 to 4
    // stay null.
    m_slots.resize(std::max(m_slots.size(), slot + 1));
    return m_slots[slot] = m_singletons.emplace_back(std::move(instance)).get();
}

void writeLog(LogRoute route, std::string_view line) noexcept {
    // A line that cannot be written, to a full disk or a closed stream, is dropped: the game goes on without it.
    try {
        // `t_current` is tested first because `currentParts` throws where there is no run.
        if (t_current && currentParts().logSink)
            return currentParts().logSink(route, line);
        // Indexed by `LogRoute`, so the labels must keep the order of its values.
        constexpr std::array kLabels{"", "warning: ", "error: ", "exception: "};
        std::fputs(fmt::format("{}{}\n", kLabels[std::size_t(route)], line).c_str(), stderr);
    } catch (...) {
    }
}

// clang-format off
Platform::Services& platform() { return currentParts().platform; }
AudioDevice& audioDevice() { return currentParts().audio; }
Resources& resources() { return currentParts().resources; }
Random& randomSource() { return currentParts().random; }
Random& cosmeticRandom() { return currentParts().cosmeticRandom; }
FrameTime& frameTime() { return currentParts().frameTime; }
WallClock& wallClock() { return currentParts().wallClock; }
Screen& screen() { return currentParts().screen; }
Input& input() { return currentParts().input; }
Templates& templates() { return currentParts().templates; }
RoutineRunner& routineRunner() { return currentParts().routines; }
TweenRunner& tweenRunner() { return currentParts().tweens; }
World& world() { return *currentParts().world; }
// clang-format on

} // namespace Engine
