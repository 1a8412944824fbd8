/*
 * Runs a zoom in two stages as a routine on the component. run() asks the virtual getters for the
 * three scales, and the subclasses differ just in what these return. At a scale of 1 and a
 * zoomInScale of 1.1, opening goes 0, 1.1, 1 and closing goes 1, 1.1, 0.
 */
#include "framework/ui/UIEvent.h"

#include "engine/scene/Object.h"
#include "framework/core/RoutineHelper.h"

namespace Zumbrel {

namespace {

// Everything is taken by value, so the routine needs nothing from the event that started it.
Routine coZoom(Ref<Object> target, UIScaleEvent::Settings settings, Vec2 first, Vec2 zoomedIn, Vec2 zoomedOut,
               Action callback) {
    const std::function<void(Vec2)> setScale = [target](Vec2 scale) { target->setScale(scale); };
    const bool isScaled = settings.isScaledDeltaTime;

    Routine zoomIn = RoutineHelper::coLerpVector2(settings.zoomInTime, first, zoomedIn, isScaled, setScale);
    co_await zoomIn;
    // Starts from the scale the object has now, after the first stage.
    Routine zoomOut =
        RoutineHelper::coLerpVector2(settings.zoomOutTime, target->scale(), zoomedOut, isScaled, setScale);
    co_await zoomOut;
    if (callback)
        callback();
}

} // namespace

void UIScaleEvent::run(Component& component, Action callback) {
    Object& target = component.object();
    // The scales are read before the routine first changes the object; read later, an opening
    // object could give 0 as its full size.
    component.startRoutine(coZoom(target, m_settings, getFirstScale(target), getZoomInScale(target),
                                  getZoomOutScale(target), std::move(callback)));
}

Vec2 UIScaleEvent::getFirstScale(const Object& target) const {
    return target.scale();
}

Vec2 UIScaleEvent::getZoomInScale(const Object& target) const {
    return target.scale();
}

Vec2 UIScaleEvent::getZoomOutScale(const Object& target) const {
    return target.scale();
}

Vec2 UIOpenScaleEvent::getZoomInScale(const Object& target) const {
    return target.scale() * m_settings.zoomInScale;
}

Vec2 UICloseScaleEvent::getZoomInScale(const Object& target) const {
    return target.scale() * m_settings.zoomInScale;
}

} // namespace Zumbrel
