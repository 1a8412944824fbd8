#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/Zumbrel.h"

namespace Zumbrel {

/// A small animation that can be run on any component, again and again.
class UIEvent {
public:
    virtual ~UIEvent() = default;

    /// The callback, which may be empty, is called at the end.
    virtual void run(Component& component, Action callback) = 0;
};

/// Zooms an object from a first scale to a second and on to a third. In this base all three are its own.
class UIScaleEvent : public UIEvent {
public:
    struct Settings {
        float zoomInTime = 0.0f;
        float zoomOutTime = 0.0f;
        float zoomInScale = 1.0f;
        bool isScaledDeltaTime = false;
    };

    UIScaleEvent() = default;
    explicit UIScaleEvent(const Settings& settings) : m_settings(settings) {}
    void initialize(const Settings& settings) { m_settings = settings; }

    /// The run belongs to the component and may outlive this event.
    void run(Component& component, Action callback) override;

protected:
    virtual Vec2 getFirstScale(const Object& target) const;
    virtual Vec2 getZoomInScale(const Object& target) const;
    virtual Vec2 getZoomOutScale(const Object& target) const;

    Settings m_settings;
};

/// Grows an object from nothing, past its size and back to it.
class UIOpenScaleEvent : public UIScaleEvent {
public:
    using UIScaleEvent::UIScaleEvent;

protected:
    Vec2 getFirstScale(const Object&) const override { return Vec2(0); }
    Vec2 getZoomInScale(const Object& target) const override;
};

/// Swells an object a little and shrinks it to nothing. It is neither hidden nor destroyed.
class UICloseScaleEvent : public UIScaleEvent {
public:
    using UIScaleEvent::UIScaleEvent;

protected:
    Vec2 getZoomInScale(const Object& target) const override;
    Vec2 getZoomOutScale(const Object&) const override { return Vec2(0); }
};

} // namespace Zumbrel
