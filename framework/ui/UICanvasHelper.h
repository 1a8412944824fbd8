#pragma once

#include "engine/core/Math.h"
#include "framework/core/Zumbrel.h"

namespace Engine {
class Camera;
class Object;
} // namespace Engine

/// Placing objects in a UI.
namespace Zumbrel::UICanvasHelper {

/// Makes `child` the last child of `parent`, at its pivot and at scale 1.
void setUiParent(Object& parent, Object& child, bool isFullScreen);
/// Makes it fill its parent exactly.
void setFullScreen(Object& object);
/// Brings `child` in front of its siblings, at the parent's pivot and at scale 1.
void setFront(Object& parent, Object& child);

/// Where the camera shows a point of the world, in the canvas's points from its pivot.
Vec2 worldToCanvasPosition(const Object& canvas, const Camera& camera, Vec2 worldPosition);
/// Gives `target` that as its anchored position.
void setWorldToCanvasPosition(const Object& canvas, Object& target, const Camera& camera, Vec2 worldPosition);
/// The point of the world under the pointer. Every canvas is seen through the main camera.
Vec2 mouseToScreenSpacePosition();

} // namespace Zumbrel::UICanvasHelper
