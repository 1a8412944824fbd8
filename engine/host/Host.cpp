#include "engine/host/Host.h"

#include "engine/audio/MixerDevice.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Texture.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace Engine {
namespace {

/// How often a paused game looks for events. With no window shown, SDL's own wait would look every millisecond.
constexpr std::chrono::milliseconds kPausedPollInterval{60};

/// Spaces frames evenly, and does not hurry to make up for slow ones.
class FrameLimiter {
public:
    /// Returns the seconds since the last frame began.
    float waitForNextFrame() {
        std::this_thread::sleep_until(m_due);
        const Clock::time_point now = Clock::now();
        m_due = std::max(m_due + kFrame, now);
        return std::chrono::duration<float>(now - std::exchange(m_lastFrame, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::microseconds kFrame{16'667};

    Clock::time_point m_due = Clock::now();
    Clock::time_point m_lastFrame = m_due - kFrame;
};

std::optional<MouseButton> buttonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

/// Of the keys that are held down, only Backspace repeats.
std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_BACKSPACE)
        return Key::Backspace;
    if (event.repeat)
        return std::nullopt;
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
    }
}

} // namespace

Host::Host(Options options) : m_options(std::move(options)) {
    // SIGTERM and SIGINT then arrive as a request to quit.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
    m_window = std::make_unique<Window>(m_options.title);
    m_mixer = MixerDevice::open({});
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!m_mixer)
        m_silence = makeSilentAudioDevice();
}

Host::~Host() = default;

AudioDevice& Host::audio() {
    return m_mixer ? *m_mixer : *m_silence;
}

void Host::run(Runtime& runtime) {
    screen().setDisplay(m_window.get());
    FrameLimiter limiter;
    while (!runtime.isQuitRequested()) {
        const float seconds = limiter.waitForNextFrame();
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, runtime);
        if (runtime.isPaused()) {
            std::this_thread::sleep_for(kPausedPollInterval);
            limiter = {};
        } else if (!runtime.isQuitRequested()) {
            runtime.step(seconds);
            showIcon();
        }
    }
    runtime.quit();
    screen().setDisplay(nullptr);
}

/// The icon's image is read once, on another thread, and not before the first frame is out.
void Host::showIcon() {
    if (!m_options.iconSprite.empty()) {
        if (const SpritePtr icon = requireSprite(std::exchange(m_options.iconSprite, {})))
            m_icon = std::async(std::launch::async, [icon] { return icon->texture->loadArea(icon->uv); });
    } else if (m_icon.valid() && m_icon.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        if (const std::optional<Pixels> image = m_icon.get())
            m_window->setIcon(*image);
    }
}

void Host::handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
    case SDL_QUIT: return runtime.requestQuit();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event, runtime);
    case SDL_RENDER_DEVICE_RESET: return m_window->renderer().forgetTextures();
    case SDL_RENDER_TARGETS_RESET: return m_window->renderer().forgetFrame();
    default: return postInput(event);
    }
}

void Host::handleWindowEvent(int kind, Runtime& runtime) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setPaused(true, runtime);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setPaused(false, runtime);
    case SDL_WINDOWEVENT_CLOSE: return runtime.requestClose();
    // A frame that is the same as the last is not shown, so what the window has lost must be asked for.
    case SDL_WINDOWEVENT_EXPOSED: return m_window->renderer().showAgain();
    case SDL_WINDOWEVENT_SIZE_CHANGED: return m_window->renderer().forgetFrame();
    default: return;
    }
}

/// SDL reports a finger as the mouse too.
void Host::postInput(const SDL_Event& event) {
    using namespace InputEvents;
    switch (event.type) {
    case SDL_MOUSEMOTION: return input().post(PointerMoved{m_window->toScreenPoint({event.motion.x, event.motion.y})});
    case SDL_MOUSEWHEEL: return input().post(WheelTurned{event.wheel.preciseY});
    case SDL_TEXTINPUT: return input().post(TextTyped{event.text.text});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const std::optional<MouseButton> button = buttonOf(event.button.button)) {
            input().post(PointerMoved{m_window->toScreenPoint({event.button.x, event.button.y})});
            input().post(ButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN, event.button.clicks});
        }
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = keyOf(event.key))
            input().post(KeyChanged{*key, event.type == SDL_KEYDOWN});
        return;
    default: return;
    }
}

void Host::setPaused(bool isPaused, Runtime& runtime) {
    if (m_mixer)
        m_mixer->setSuspended(isPaused);
    runtime.setPaused(isPaused);
}

} // namespace Engine
