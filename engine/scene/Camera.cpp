/*
 * Maps world units to screen points with one uniform scale and a shift, without rotation. The last
 * camera created becomes the main one.
 */
#include "engine/scene/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"

namespace Engine {

namespace {

struct MainCamera {
    Ref<Camera> camera;
};

Transform viewOf(Vec2 centre, float pointsPerUnit) {
    return Transform::of(screen().rect().centre() - centre * pointsPerUnit, 0, Vec2(pointsPerUnit));
}

} // namespace

Camera* Camera::main() {
    return Runtime::singleton<MainCamera>().camera;
}

Transform Camera::worldToScreen() {
    const Camera* camera = main();
    return camera ? camera->view() : viewOf(Vec2(0), kPointsPerUnit);
}

Vec2 Camera::worldToViewportPoint(Vec2 point) const {
    return worldToScreenPoint(point) / screen().size();
}

void Camera::onCreate() {
    Runtime::singleton<MainCamera>().camera = this;
}

Transform Camera::view() const {
    // At a half height of 6.4, a screen 1280 points high gives 1280 / 12.8 = 100 points to the
    // unit.
    return viewOf(object().position(), screen().size().y / (2 * m_orthographicSize));
}

} // namespace Engine
