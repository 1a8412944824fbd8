#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerTarget.h"

namespace Engine {

/// A clipped view of a larger child, moved by dragging, with inertia and elastic ends, or by the wheel. It runs on
/// unscaled time. Code may also move the content itself; it is then kept within its ends.
class ScrollRect : public PointerTarget {
public:
    enum class Axis { Horizontal, Vertical };

    /// `content` is a child of this component's object. Content smaller than the view rests at the top or the left.
    /// Give content that grows its pivot at the end that should stay in place.
    ScrollRect(Object& content, Axis axis);

    Signal<int> pageChanged;

    Object& content() const { return *m_content; }
    /// From 0 with the content's bottom or left end in view to 1 with its top or right end.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);
    /// Scrolls at once so that a descendant of the content is as near the middle as the ends allow.
    void centreOn(const Object& item);

    /// Makes it come to rest on whole pages, each as large as the view and counted from the top or the left.
    void setPaged(bool isPaged) { m_isPaged = isPaged; }
    int page() const { return m_page; }
    int pageCount() const;
    void scrollToPage(int page, bool isAnimated = true);

    void onCreate() override;
    void onLateFrame() override;
    void onLayout() override;
    void onDeactivate() override;
    bool wantsDrag(Vec2 direction) const override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    bool onWheel(float notches) override;

private:
    enum class Motion { Resting, Dragged, Coasting, Gliding };

    /// Offsets count from the content's top or left end, and run to `range()`.
    float offset() const;
    void setOffset(float offset);
    float range() const;
    float viewLength() const;
    float along(Vec2 vector) const;
    float pointerAlong(const PointerEvent& event) const;
    void arrangeContent() const;
    void jumpTo(float offset);
    void glideTo(float offset);
    void measureVelocity(float seconds);
    void coast(float seconds);
    void glide(float seconds);

    Ref<Object> m_content;
    Axis m_axis;
    Motion m_motion = Motion::Resting;
    float m_grip = 0;
    float m_lastOffset = 0;
    float m_velocity = 0;
    float m_glideTarget = 0;
    int m_page = 0;
    bool m_isPaged = false;
};

} // namespace Engine
