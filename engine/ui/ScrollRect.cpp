/*
 * Scrolls the content by moving it, and reads the offset back from its position, so no stored copy
 * can drift from it. Input handlers choose a motion, `onLateFrame` advances it, and coasting ends
 * in a glide, which ends at rest. Only at rest does `onLayout` hold the content within its ends.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// How much of a drag beyond an end the content follows.
constexpr float kElasticity = 0.35f;
/// Rates of exponential decay, per second.
constexpr float kFriction = 2.6f;
// Closes half of the remaining gap in about 0.05 seconds.
constexpr float kGlideRate = 14;
constexpr float kVelocityRate = 24;
/// In points per second.
constexpr float kRestingSpeed = 15;
constexpr float kPageFlickSpeed = 250;
constexpr float kPointsPerNotch = 130;

// The fraction left after exponential decay. Such fractions multiply, so two short frames decay as
// much as one long frame.
float remainingAfter(float seconds, float rate) {
    return std::exp(-rate * seconds);
}

} // namespace

ScrollRect::ScrollRect(Object& content, Axis axis) : m_content(content), m_axis(axis) {}

float ScrollRect::along(Vec2 vector) const {
    return m_axis == Axis::Vertical ? vector.y : vector.x;
}

float ScrollRect::viewLength() const {
    return along(object().size());
}

// Content shorter than the view gives 0, which makes every clamped offset 0 too.
float ScrollRect::range() const {
    return std::max(along(m_content->size()) - viewLength(), 0.0f);
}

float ScrollRect::offset() const {
    const Vec2 topLeftShift =
        m_content->localPosition() + m_content->rect().at(Anchor::TopLeft) - object().rect().at(Anchor::TopLeft);
    // Content moves left or up as the offset grows, hence the negated x: vertical content shifted
    // up by 30 has an offset of 30.
    return along({-topLeftShift.x, topLeftShift.y});
}

void ScrollRect::setOffset(float newOffset) {
    const Vec2 forwards = m_axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
    // Moves by the difference along the axis, which leaves the other coordinate as it is.
    m_content->setAnchoredPosition(m_content->anchoredPosition() + forwards * (newOffset - offset()));
}

float ScrollRect::pointerAlong(const PointerEvent& event) const {
    // Measured in the view's space, not the content's, so that moving the content does not change
    // the reading.
    const Vec2 local = (Camera::worldToScreen() * object().worldTransform()).inverse()(event.position);
    return along({-local.x, local.y});
}

// Brings the content's size up to date before a caller relies on `range()`.
void ScrollRect::arrangeContent() const {
    if (Layout* layout = m_content->get<Layout>())
        layout->arrange();
}

float ScrollRect::normalizedPosition() const {
    const float fraction = range() > 0 ? offset() / range() : 0;
    return m_axis == Axis::Vertical ? 1 - fraction : fraction;
}

void ScrollRect::setNormalizedPosition(float position) {
    arrangeContent();
    jumpTo(range() * (m_axis == Axis::Vertical ? 1 - position : position));
}

// Carries the item's centre up through each parent into the view's space. The item must lie below
// this object, or the walk would never meet it.
void ScrollRect::centreOn(const Object& item) {
    arrangeContent();
    Vec2 middle = item.rect().centre();
    for (const Object* inner = &item; inner != &object(); inner = inner->parent())
        middle = Transform::of(inner->localPosition(), inner->rotation(), inner->scale())(middle);
    const Vec2 away = middle - object().rect().centre();
    jumpTo(offset() + along({away.x, -away.y}));
}

int ScrollRect::pageCount() const {
    // Rounds to the nearest page: content 2.4 views long has a range of 1.4 views and 2 pages, and
    // 2.6 views make 3.
    return viewLength() > 0 ? int(std::lround(range() / viewLength())) + 1 : 1;
}

void ScrollRect::scrollToPage(int page, bool isAnimated) {
    arrangeContent();
    page = std::clamp(page, 0, pageCount() - 1);
    if (isAnimated)
        glideTo(float(page) * viewLength());
    else
        jumpTo(float(page) * viewLength());
    // Emitted when the target page changes, which for an animated scroll is before the glide
    // arrives.
    if (std::exchange(m_page, page) != page)
        pageChanged.emit(page);
}

void ScrollRect::jumpTo(float newOffset) {
    m_motion = Motion::Resting;
    setOffset(std::clamp(newOffset, 0.0f, range()));
}

void ScrollRect::glideTo(float newOffset) {
    m_motion = Motion::Gliding;
    m_glideTarget = std::clamp(newOffset, 0.0f, range());
}

void ScrollRect::onCreate() {
    object().setClipsChildren(true);
}

void ScrollRect::onLateFrame() {
    const float seconds = frameTime().unscaledDelta();
    switch (m_motion) {
    case Motion::Resting: break;
    case Motion::Dragged: measureVelocity(seconds); break;
    case Motion::Coasting: coast(seconds); break;
    case Motion::Gliding: glide(seconds); break;
    }
}

void ScrollRect::onLayout() {
    // Clamping during a drag would undo the elastic overshoot, and a jump would cut a glide short.
    if (m_motion != Motion::Resting)
        return;
    arrangeContent();
    jumpTo(offset());
}

void ScrollRect::onDeactivate() {
    // Settles any motion at once, on the current page if paged and otherwise at the nearest offset
    // within the ends.
    jumpTo(m_isPaged ? float(m_page) * viewLength() : offset());
}

void ScrollRect::measureVelocity(float seconds) {
    const float moved = offset() - std::exchange(m_lastOffset, offset());
    // Smooths the speed independently of the frame rate; at 60 frames a second the old value keeps
    // a weight of about 0.67.
    if (seconds > 0)
        m_velocity = std::lerp(moved / seconds, m_velocity, remainingAfter(seconds, kVelocityRate));
}

void ScrollRect::coast(float seconds) {
    const float remaining = remainingAfter(seconds, kFriction);
    // The exact distance covered while the speed decays: 1300 points per second would carry the
    // content 500 points in all.
    const float next = offset() + m_velocity * (1 - remaining) / kFriction;
    m_velocity *= remaining;
    // `glideTo` clamps its target, so this both returns content from beyond an end and finishes a
    // slow coast.
    if (next < 0 || next > range() || std::abs(m_velocity) < kRestingSpeed)
        glideTo(next);
    else
        setOffset(next);
}

void ScrollRect::glide(float seconds) {
    const float distance = (offset() - m_glideTarget) * remainingAfter(seconds, kGlideRate);
    // Decay alone never quite arrives, so the last half point is jumped, which also ends the
    // motion.
    if (std::abs(distance) < 0.5f)
        jumpTo(m_glideTarget);
    else
        setOffset(m_glideTarget + distance);
}

bool ScrollRect::wantsDrag(Vec2 direction) const {
    // Accepts directions within 60 degrees of the axis, where the cosine is at least one half.
    return std::abs(along(direction)) >= glm::length(direction) / 2;
}

void ScrollRect::onDragBegin(const PointerEvent& event) {
    m_motion = Motion::Dragged;
    m_lastOffset = offset();
    // Adding the pointer's position to this gives the offset that keeps the grabbed point under
    // the pointer.
    m_grip = m_lastOffset - pointerAlong(event);
    m_velocity = 0;
}

void ScrollRect::onDrag(const PointerEvent& event) {
    const float wanted = m_grip + pointerAlong(event);
    // With a range of 400, a wanted offset of 500 gives 400 + 0.35 * 100 = 435.
    setOffset(std::lerp(std::clamp(wanted, 0.0f, range()), wanted, kElasticity));
}

void ScrollRect::onDragEnd(const PointerEvent&) {
    m_motion = Motion::Coasting;
    if (!m_isPaged)
        return;
    const float pages = offset() / viewLength();
    const bool isFlick = std::abs(m_velocity) > kPageFlickSpeed;
    // From 1.2 pages, a slow release settles on page 1, a forward flick on 2 and a backward flick
    // on 1. The scroll replaces the coasting set above with a glide.
    scrollToPage(int(!isFlick ? std::round(pages) : m_velocity > 0 ? std::ceil(pages) : std::floor(pages)));
}

bool ScrollRect::onWheel(float notches) {
    if (m_motion == Motion::Dragged)
        return true;
    if (m_isPaged)
        scrollToPage(m_page + (notches > 0 ? -1 : 1));
    else
        glideTo((m_motion == Motion::Gliding ? m_glideTarget : offset()) - notches * kPointsPerNotch);
    return true;
}

} // namespace Engine
