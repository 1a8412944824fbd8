#pragma once

#include "engine/draw/Sprite.h"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

union SDL_Event;

namespace Engine {

class AudioDevice;
class MixerDevice;
class Runtime;
class Window;

/// Runs the game on the desktop: a window, the speakers and the main loop.
///
///     Host host({.title = "Glimmerstep", .iconSprite = "window_icon"});
///     Runtime runtime(platform, host.audio(), options);
///     world().loadScene("Title");
///     host.run(runtime);
class Host {
public:
    struct Options {
        std::string title;
        std::string iconSprite;
    };

    /// Throws `Platform::StartupError` when there is no display. With no sound device the game runs silent.
    explicit Host(Options options);
    ~Host();

    /// The host must outlive the run that plays on it.
    AudioDevice& audio();

    /// Steps the run at up to 60 frames a second, and pauses it while the window is minimised. When the run asks to
    /// stop, the window is closed or the process is told to end, it quits the run and returns.
    void run(Runtime& runtime);

private:
    void showIcon();
    void handle(const SDL_Event& event, Runtime& runtime);
    void handleWindowEvent(int kind, Runtime& runtime);
    void postInput(const SDL_Event& event);
    void setPaused(bool isPaused, Runtime& runtime);

    Options m_options;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<MixerDevice> m_mixer;
    std::unique_ptr<AudioDevice> m_silence;
    std::future<std::optional<Pixels>> m_icon;
};

} // namespace Engine
