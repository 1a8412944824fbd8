#pragma once

#include "engine/core/Math.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

enum class MouseButton { Left, Right, Middle };
/// `Back` is Escape on a keyboard.
enum class Key { Back, Backspace, Enter };

/// What the window, a test or a tool feeds in. Positions are screen points; a finger is the left button.
namespace InputEvents {
struct PointerMoved {
    Vec2 position;
};
struct ButtonChanged {
    MouseButton button;
    bool isDown;
    /// The presses in a quick row at one spot that this one makes, as the platform counts them: 2 for the second press
    /// of a double click. A release repeats its press's count.
    int clicks = 1;
};
/// Positive when the wheel turns away from the player.
struct WheelTurned {
    float notches;
};
struct KeyChanged {
    Key key;
    bool isDown;
};
struct TextTyped {
    std::string text;
};
} // namespace InputEvents

using InputEvent = std::variant<InputEvents::PointerMoved, InputEvents::ButtonChanged, InputEvents::WheelTurned,
                                InputEvents::KeyChanged, InputEvents::TextTyped>;

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    Phase phase;
    Vec2 position;
};

/// The pointer and the keys in this frame. A frame takes at most one press or release, so none is lost however
/// quickly they come. A point or a press that was posted while another scene was shown is dropped when a new one is
/// loaded, as a second quick click on a button that changes the scene: it was aimed at what the player saw, and would
/// land on whatever the new layout has at that point, which may even be of another shape. A release still counts.
///
/// A click that changes what the player sees, by opening or closing a window or changing the scene, ends its gesture:
/// the presses that follow it in the same quick row, such as a double click's second, reach nothing, and neither do
/// their releases. The next press of a row of its own is heard again.
class Input {
public:
    void post(InputEvent event) { m_queue.push_back({std::move(event), m_scene}); }
    /// A new scene is in place from now on. It ends the gesture.
    void beginScene();
    /// What the gesture's presses were aimed at has changed.
    void endGesture() { m_isGestureEnded = true; }
    void beginFrame();

    Vec2 pointerPosition() const { return m_position; }
    bool hasPointerMoved() const { return m_hasMoved; }
    bool isDown(MouseButton button = MouseButton::Left) const { return m_isDown[std::size_t(button)]; }
    bool wentDown(MouseButton button = MouseButton::Left) const { return m_changedButton == button && isDown(button); }
    bool wentUp(MouseButton button = MouseButton::Left) const { return m_changedButton == button && !isDown(button); }
    /// The left button as a finger, from the frame it goes down to the frame it goes up.
    std::optional<Touch> firstTouch() const;
    float wheel() const { return m_wheel; }

    bool wentDown(Key key) const { return m_changedKey && m_changedKey->key == key && m_changedKey->isDown; }
    bool wentUp(Key key) const { return m_changedKey && m_changedKey->key == key && !m_changedKey->isDown; }
    /// Hides this frame's key from whoever asks later in the frame.
    void consumeKey() { m_changedKey.reset(); }
    const std::string& typedText() const { return m_typedText; }

private:
    void take(const InputEvents::PointerMoved& event);
    void take(const InputEvents::ButtonChanged& event);
    void take(const InputEvents::WheelTurned& event) { m_wheel += event.notches; }
    void take(const InputEvents::KeyChanged& event) { m_changedKey = event; }
    void take(const InputEvents::TextTyped& event) { m_typedText += event.text; }

    struct Posted {
        InputEvent event;
        int scene;
    };
    /// Whether the event was posted while this scene was shown, or has no point in it.
    bool isForThisScene(const Posted& posted) const;

    std::deque<Posted> m_queue;
    Vec2 m_position{-1};
    std::array<bool, 3> m_isDown{};
    std::optional<MouseButton> m_changedButton;
    std::optional<InputEvents::KeyChanged> m_changedKey;
    std::string m_typedText;
    float m_wheel = 0;
    bool m_hasMoved = false;
    int m_scene = 0;
    bool m_isGestureEnded = false;
    /// The buttons whose press was dropped, so that their release is too.
    std::array<bool, 3> m_isDropped{};
};

Input& input();

} // namespace Engine
