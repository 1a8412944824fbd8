/*
 * Switches between an on look and an off look, by a click on the button beside it or by a direct
 * `setToggle`.
 */
#include "framework/ui/widgets/UIToggle.h"

#include "engine/draw/Image.h"
#include "engine/scene/Object.h"
#include "framework/ui/widgets/UIButton.h"

namespace Zumbrel {

void UIToggle::Status::setActive(bool active) const {
    if (object)
        object->setActive(active);
}

void UIToggle::setLook(Status on, Status off, Image* select) {
    // Nothing is redrawn here; the new look shows from the next `setToggle`.
    m_on = std::move(on);
    m_off = std::move(off);
    m_select = select;
}

void UIToggle::setToggle(bool on) {
    m_isOn = on;
    m_on.setActive(on);
    m_off.setActive(!on);
    if (m_select)
        m_select->setColor(on ? m_on.color : m_off.color);
}

void UIToggle::onCreate() {
    connectOwnButton(*this, [this] { onToggle(); });
}

} // namespace Zumbrel
