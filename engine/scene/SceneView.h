#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Sorting.h"

#include <vector>

namespace Engine {

class Object;

/// One object as the screen sees it, with all that it inherits worked out.
struct ObjectView {
    Object* object = nullptr;
    /// From the object's own space to screen points.
    Transform toScreen;
    /// The object's rectangle in its own space.
    Rect rect;
    /// The part of the screen that its ancestors leave to it.
    Rect clip;
    Sorting sorting;
    float opacity = 1;
    /// The length of one sprite point in the object's space: 1 below a canvas, less in the world.
    float unitsPerPoint = 1;
    bool isInteractive = true;
};

/// The active objects that draw something, from back to front.
std::vector<ObjectView> viewDrawables();
/// The active objects that take pointer events, from back to front.
std::vector<ObjectView> viewPointerTargets();

} // namespace Engine
