/*
 * Places objects under a parent and converts between world, canvas and pointer positions.
 * Parenting comes before stretching and before the scale and position, since these are relative to
 * the parent.
 */
#include "framework/ui/UICanvasHelper.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace Zumbrel::UICanvasHelper {

void setUiParent(Object& parent, Object& child, bool isFullScreen) {
    setFront(parent, child);
    if (isFullScreen)
        setFullScreen(child);
}

void setFullScreen(Object& object) {
    object.stretch();
}

void setFront(Object& parent, Object& child) {
    child.setParent(&parent, Keep::LocalPlacement);
    child.setAsLastSibling();
    child.setScale(1).setLocalPosition(Vec2(0));
}

Vec2 worldToCanvasPosition(const Object& canvas, const Camera& camera, Vec2 worldPosition) {
    // The viewport point is a fraction of the camera's view, and the canvas's rectangle turns that
    // fraction into its own points.
    return canvas.rect().at(camera.worldToViewportPoint(worldPosition));
}

void setWorldToCanvasPosition(const Object& canvas, Object& target, const Camera& camera, Vec2 worldPosition) {
    target.setAnchoredPosition(worldToCanvasPosition(canvas, camera, worldPosition));
}

Vec2 mouseToScreenSpacePosition() {
    // Runs the camera's mapping backwards, from screen to world.
    return Camera::worldToScreen().inverse()(input().pointerPosition());
}

} // namespace Zumbrel::UICanvasHelper
