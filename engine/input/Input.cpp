/*
 * Queues posted events and, at the start of a frame, takes them in order until a button or key has
 * changed, leaving the rest for later frames. Each event carries the number of the scene it was
 * posted in, by which stale points are dropped.
 */
#include "engine/input/Input.h"

#include <utility>

namespace Engine {

bool Input::isForThisScene(const Posted& posted) const {
    const auto* button = std::get_if<InputEvents::ButtonChanged>(&posted.event);
    const bool hasPoint = std::holds_alternative<InputEvents::PointerMoved>(posted.event) || (button && button->isDown);
    return !hasPoint || posted.scene == m_scene;
}

void Input::beginScene() {
    ++m_scene;
    endGesture();
}

void Input::beginFrame() {
    m_changedButton.reset();
    m_changedKey.reset();
    m_typedText.clear();
    m_wheel = 0;
    m_hasMoved = false;
    // A press and its release posted together thus fill two frames. A dropped button event sets no
    // change, so the loop runs on past it.
    for (; !m_queue.empty() && !m_changedButton && !m_changedKey; m_queue.pop_front())
        if (isForThisScene(m_queue.front()))
            std::visit([this](const auto& event) { take(event); }, m_queue.front().event);
}

void Input::take(const InputEvents::PointerMoved& event) {
    m_hasMoved |= event.position != m_position;
    m_position = event.position;
}

void Input::take(const InputEvents::ButtonChanged& event) {
    bool& isDropped = m_isDropped[std::size_t(event.button)];
    if (event.isDown && event.clicks <= 1)
        m_isGestureEnded = false;
    if (event.isDown && m_isGestureEnded)
        isDropped = true;
    // The flag outlives the press and is cleared by the release, which is swallowed with it.
    if (isDropped) {
        isDropped = event.isDown;
        return;
    }
    if (std::exchange(m_isDown[std::size_t(event.button)], event.isDown) != event.isDown)
        m_changedButton = event.button;
}

std::optional<Touch> Input::firstTouch() const {
    using enum Touch::Phase;
    // Tested before `isDown`, because in the frame of the release the button is already up.
    if (wentUp())
        return Touch{Ended, m_position};
    if (!isDown())
        return std::nullopt;
    return Touch{wentDown() ? Began : m_hasMoved ? Moved : Stationary, m_position};
}

} // namespace Engine
