#include "engine/host/Window.h"

#include "engine/host/Host.h"
#include "engine/scene/Screen.h"
#include "platform/StartupError.h"
#include "tests/support/engine/EngineTest.h"

#include <csignal>
#include <cstdlib>

namespace Engine {
namespace {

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

} // namespace
} // namespace Engine
