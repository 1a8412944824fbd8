/*
 * Turns a pointer's place on the track into a value from 0 to 1 and shows it through the anchors
 * of an optional fill and handle. Code and player both go through `setValue`, but only `onDrag`
 * emits `valueChanged`.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine {

void Slider::setFill(Object& fill, float minWidth) {
    m_fill = fill.stretch();
    m_minFillWidth = minWidth;
    show();
}

void Slider::setHandle(Object& handle) {
    m_handle = handle;
    show();
}

void Slider::setValue(float value) {
    // Not-a-number fails the comparison and so takes the 0 branch.
    m_value = value > 0 ? std::min(value, 1.0f) : 0;
    show();
}

void Slider::onDrag(const PointerEvent& event) {
    if (!m_isInteractable)
        return;
    const Vec2 local = (Camera::worldToScreen() * object().worldTransform()).inverse()(event.position);
    const Rect track = object().rect();
    // A track 200 wide that starts at -100 turns a local x of 50 into 0.75. Positions beyond the
    // track are clamped before the signal carries the value.
    setValue((local.x - track.min.x) / track.size().x);
    valueChanged.emit(m_value);
}

void Slider::show() {
    if (m_handle)
        m_handle->setAnchor({m_value, 0.5f});
    if (!m_fill)
        return;
    const float trackWidth = m_fill->parent()->size().x;
    // The least width as a share of the parent's: 20 of 200 gives 0.1, so a value of 0.03 still
    // fills a tenth. The test avoids dividing by a zero width.
    const float least = trackWidth > 0 ? std::min(m_minFillWidth / trackWidth, 1.0f) : 0;
    m_fill->setAnchors(Anchor::BottomLeft, {std::max(m_value, least), 1}).setActive(m_value > 0);
}

} // namespace Engine
