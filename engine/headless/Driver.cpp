/*
 * Acts on a game run without a window, by posting input events and stepping the run so that it
 * takes them in. The pointer and key actions all end in stepFrames, which advances a fixed time
 * and draws nothing, so a run must be started first. Pressing an object builds on runUntil: it
 * waits until the target is still and the hit test reaches it, then clicks the point last
 * measured.
 */
#include "engine/headless/Driver.h"

#include "engine/audio/AudioDevice.h"
#include "engine/draw/Display.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// Rounds to the nearest frame, so that 0.05 seconds gives 3 frames even if the division lands just
// below 3.
int framesIn(float seconds) {
    return int(std::lround(seconds / Driver::kFrameSeconds));
}

// Meant for a wait that has run out, and the order of the tests matters. If canPress now holds,
// only the demand for rest can have failed. If it fails though the hit is the target itself, the
// target's button is disabled.
std::string whyNotPressable(const Object* target) {
    if (!target || !target->isActiveInHierarchy())
        return "it is not shown";
    if (Driver::canPress(*target))
        return "it keeps moving";
    const Object* hit = hitTest(Driver::screenPointOf(*target));
    if (hit == target)
        return "it is disabled";
    return hit ? "the press would reach " + hit->path() : "nothing takes a press there";
}

} // namespace

Driver::Driver() = default;

Driver::~Driver() = default;

std::filesystem::path Driver::builtResourceFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data/Resources";
}

DateTime Driver::defaultStartTime() {
    using namespace std::chrono;
    return fromLocal(local_days(2026y / June / 10) + 12h);
}

void Driver::startRuntime(Platform::Services& platform, Runtime::Options options) {
    // The old run must go first, because it was given the audio device that is replaced below.
    stopRuntime();
    if (options.resourceFolder.empty())
        options.resourceFolder = builtResourceFolder();
    options.virtualClock = options.virtualClock.value_or(defaultStartTime());
    m_audio = makeSilentAudioDevice();
    m_runtime = std::make_unique<Runtime>(platform, *m_audio, std::move(options));
    screen().setDisplay(m_display.get());
}

void Driver::stopRuntime() {
    m_runtime.reset();
}

void Driver::stepFrames(int count) {
    for (int i = 0; i < count; ++i)
        m_runtime->step(kFrameSeconds, Runtime::Drawing::Off);
}

void Driver::runFor(float seconds) {
    stepFrames(framesIn(seconds));
}

bool Driver::runUntil(const Condition& condition, float limitSeconds) {
    // The condition is tested before the first step and after the last: a limit of 1 second allows
    // 60 steps and 61 tests, and a limit of 0 tests once without stepping.
    for (int framesLeft = framesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        stepFrames();
    }
    return true;
}

void Driver::movePointer(Vec2 point) {
    input().post(InputEvents::PointerMoved{point});
    stepFrames();
}

void Driver::pressDown(Vec2 point, MouseButton button, int clicks) {
    input().post(InputEvents::PointerMoved{point});
    input().post(InputEvents::ButtonChanged{button, true, clicks});
    stepFrames();
}

void Driver::release(MouseButton button, int clicks) {
    input().post(InputEvents::ButtonChanged{button, false, clicks});
    stepFrames();
}

void Driver::click(Vec2 point, MouseButton button) {
    pressDown(point, button);
    release(button);
}

void Driver::doubleClick(Vec2 point, MouseButton button) {
    // As a hand does it: down for 20 ms, up for 40 ms, and down again.
    click(point, button);
    // The release has already stepped one frame, so the button is up for three frames before the
    // second press.
    stepFrames(2);
    constexpr int kSecondClick = 2;
    pressDown(point, button, kSecondClick);
    release(button, kSecondClick);
}

// The press already stands at the start, so 6 frames move to 1/6, 2/6 and so on, and the last move
// lands on the end before the release.
void Driver::drag(Vec2 from, Vec2 to, int frames, MouseButton button) {
    pressDown(from, button);
    for (int frame = 1; frame <= frames; ++frame)
        movePointer(glm::mix(from, to, float(frame) / float(frames)));
    release(button);
}

void Driver::turnWheel(Vec2 point, float notches) {
    input().post(InputEvents::PointerMoved{point});
    input().post(InputEvents::WheelTurned{notches});
    stepFrames();
}

void Driver::type(std::string text) {
    input().post(InputEvents::TextTyped{std::move(text)});
    stepFrames();
}

void Driver::pressKey(Key key) {
    input().post(InputEvents::KeyChanged{key, true});
    input().post(InputEvents::KeyChanged{key, false});
    stepFrames(2);
}

Object& Driver::object(std::string_view name) {
    if (Object* found = world().find(name))
        return *found;
    throw std::runtime_error(fmt::format("Nothing called {} is shown in scene {}", name, world().sceneName()));
}

bool Driver::isShown(std::string_view name) {
    return world().find(name);
}

Vec2 Driver::screenPointOf(const Object& target) {
    return (Camera::worldToScreen() * target.worldTransform())(target.rect().centre());
}

bool Driver::canPress(const Object& target) {
    const Object* hit = hitTest(screenPointOf(target));
    if (!hit || (hit != &target && !hit->isDescendantOf(target)))
        return false;
    const Button* button = hit->get<Button>();
    return !button || button->isInteractable();
}

void Driver::press(std::string_view name, float limitSeconds) {
    pressWhenReady([name] { return world().find(name); }, name, limitSeconds);
}

void Driver::press(Object& target, float limitSeconds) {
    // The path is taken before the wait, so the error can name the target whatever happens to it
    // meanwhile.
    pressWhenReady([target = Ref(target)] { return target.get(); }, target.path(), limitSeconds);
}

void Driver::pressWhenReady(const std::function<Object*()>& find, std::string_view name, float limitSeconds) {
    // An idle bob counts as rest. An overshoot's turning point must not, hence several frames.
    constexpr float kRestingPointsPerFrame = 1;
    constexpr int kRestingFrames = 6;
    Vec2 point(0);
    int framesAtRest = 0;
    // Runs once before each frame and keeps the last point and the count between runs. The first
    // test compares with the origin, so a still object usually starts counting at the second and
    // is ready at the seventh, after six frames. A missing target or a move of a point or more
    // sets the count back to 0.
    const auto isReady = [&] {
        const Object* target = find();
        const Vec2 before = std::exchange(point, target ? screenPointOf(*target) : Vec2(0));
        const bool isAtRest = target && glm::distance(before, point) < kRestingPointsPerFrame;
        framesAtRest = isAtRest ? framesAtRest + 1 : 0;
        // Reaching the count means that this very test found the target, so it is not null here.
        return framesAtRest >= kRestingFrames && canPress(*target);
    };
    if (!runUntil(isReady, limitSeconds))
        throw std::runtime_error(fmt::format("Cannot press {}: {}", name, whyNotPressable(find())));
    click(point);
}

std::string Driver::textOf(std::string_view name) {
    const std::vector<Text*> texts = object(name).getAllInChildren<Text>();
    if (texts.empty())
        throw std::runtime_error(fmt::format("{} shows no text", name));
    return texts.front()->text();
}

void Driver::attachDisplay(float pixelsPerPoint) {
    // The scale counts only on the first call. Later calls, such as the one in saveScreenshot,
    // keep the display there is.
    if (!m_display)
        m_display = makeOffscreenDisplay(pixelsPerPoint);
    screen().setDisplay(m_display.get());
}

void Driver::saveScreenshot(const std::filesystem::path& file) {
    attachDisplay();
    const std::vector<std::uint8_t> png = encodePng(m_display->captureScene());
    if (const std::error_code error = Platform::writeFileAtomically(file, std::string(png.begin(), png.end())))
        throw std::system_error(error, "Cannot write " + file.string());
}

} // namespace Engine
