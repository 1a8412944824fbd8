#pragma once

#include "engine/core/Math.h"
#include "framework/ui/UIPanel.h"

namespace Engine {
class Image;
}

namespace Zumbrel {

/// A switch that shows one of two objects and tints an image to match. A `Button` beside it is connected to
/// `onToggle` by itself.
class UIToggle : public UIPanel {
public:
    /// How one of the two states looks.
    struct Status {
        Ref<Object> object; ///< May be null.
        Color color;

        void setActive(bool active) const;
    };

    /// `select`, which may be null, takes the colour of the state shown.
    void setLook(Status on, Status off, Image* select = nullptr);

    virtual void setToggle(bool on);
    virtual void onToggle() { setToggle(!m_isOn); }
    bool isOn() const { return m_isOn; }

    void onCreate() override;

private:
    Status m_on;
    Status m_off;
    Ref<Image> m_select;
    bool m_isOn = false;
};

} // namespace Zumbrel
