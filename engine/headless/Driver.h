#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace Engine {

class Display;
class Object;

/// Runs a `Runtime` with no window on a virtual clock and acts on it as a player would, through the real hit test.
/// Tests and tools share it. What cannot be done, such as pressing a covered button, throws and says why.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    using Condition = std::function<bool()>;

    Driver();
    virtual ~Driver();

    /// The resources that the build put beside the running program.
    static std::filesystem::path builtResourceFolder();
    /// Noon of an ordinary day, with no midnight near.
    static DateTime defaultStartTime();

    /// Ends the run, if there is one, without telling it to quit, and begins a new one. Options left empty mean the
    /// built resources and the default start time.
    void startRuntime(Platform::Services& platform, Runtime::Options options = {});
    void stopRuntime();
    Runtime& runtime() { return *m_runtime; }

    void stepFrames(int count = 1);
    void runFor(float seconds);
    /// Steps until the condition holds. False when `limitSeconds` of frames pass first.
    [[nodiscard]] bool runUntil(const Condition& condition, float limitSeconds = 30);

    // Points are on the screen. Each action steps the frames that it needs.

    void movePointer(Vec2 point);
    /// `clicks` is the press's place in a quick row of presses, as the platform counts it.
    void pressDown(Vec2 point, MouseButton button = MouseButton::Left, int clicks = 1);
    void release(MouseButton button = MouseButton::Left, int clicks = 1);
    void click(Vec2 point, MouseButton button = MouseButton::Left);
    /// Two clicks in a quick row, which the platform counts as one gesture, each frames apart as a hand makes them.
    void doubleClick(Vec2 point, MouseButton button = MouseButton::Left);
    void drag(Vec2 from, Vec2 to, int frames = 6, MouseButton button = MouseButton::Left);
    void turnWheel(Vec2 point, float notches);
    void type(std::string text);
    void pressKey(Key key);

    /// The active object called `name`; "Shop/Buy" seeks one name below another.
    Object& object(std::string_view name);
    bool isShown(std::string_view name);
    /// The middle of the object's rectangle.
    static Vec2 screenPointOf(const Object& target);
    /// Whether a press on the object's middle would reach it or a descendant, and no disabled button.
    static bool canPress(const Object& target);
    /// Waits up to `limitSeconds` for an object of that name to be pressable and at rest, then clicks it.
    void press(std::string_view name, float limitSeconds = 10);
    void press(Object& target, float limitSeconds = 10);
    /// The text of the first `Text` on or below the named object.
    std::string textOf(std::string_view name);

    /// Lets the game capture its own screen. Frames are still not drawn.
    void attachDisplay(float pixelsPerPoint = 1);
    void saveScreenshot(const std::filesystem::path& file);

private:
    void pressWhenReady(const std::function<Object*()>& find, std::string_view name, float limitSeconds);

    std::unique_ptr<AudioDevice> m_audio;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<Runtime> m_runtime;
};

} // namespace Engine
