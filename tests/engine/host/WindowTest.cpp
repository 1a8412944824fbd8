#include "engine/host/Window.h"

#include "engine/host/Host.h"
#include "engine/scene/Screen.h"
#include "platform/StartupError.h"
#include "tests/support/engine/EngineTest.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <thread>

namespace Engine {
namespace {

long threadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

/// A thread that has been joined may still be listed for a moment while the system ends it.
bool threadsDropTo(long count) {
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < 10s; waited += 10ms) {
        if (threadCount() == count)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~WindowTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(WindowTest, BarsTakeWhatTheScreenDoesNotFill) {
    const PixelRect wide = letterbox(Screen::kPortrait, {1000, 640});
    EXPECT_EQ(wide.corner, glm::ivec2(320, 0));
    EXPECT_EQ(wide.size, glm::ivec2(360, 640));
    EXPECT_EQ(letterbox(Screen::kPortrait, {1440, 3000}).corner, glm::ivec2(0, 220));
}

TEST_F(WindowTest, WithNoDisplayTheGameDoesNotStart) {
    setenv("SDL_VIDEODRIVER", "absent", 1);
    EXPECT_THROW(Host({}), Platform::StartupError);
}

TEST_F(WindowTest, ATerminationSignalQuitsTheRunInGoodOrder) {
    struct Witness : Component {
        void onFrame() override { std::raise(SIGTERM); }
        void onAppQuit() override { hasQuit = true; }
        bool hasQuit = false;
    };
    const auto& witness = world().create("Witness").add<Witness>();

    Host({.title = "Test", .iconSprite = "window_icon"}).run(runtime());
    EXPECT_TRUE(witness.hasQuit);
}

/// The graphics driver's and the sound mixer's threads, and the one that reads the icon, all end with the host, so that
/// none is left running when the program exits.
TEST_F(WindowTest, NoThreadOutlivesTheHost) {
    struct Quitter : Component {
        void onFrame() override {
            if (++frames == 10)
                std::raise(SIGTERM);
        }
        int frames = 0;
    };
    world().create("Quitter").add<Quitter>();
    const long before = threadCount();
    {
        Host host({.title = "Test", .iconSprite = "window_icon"});
        host.run(runtime());
        EXPECT_GT(threadCount(), before);
    }
    EXPECT_TRUE(threadsDropTo(before)) << threadCount() - before << " threads outlive the host";
}

} // namespace
} // namespace Engine
