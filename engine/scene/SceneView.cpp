/*
 * Flattens the scene tree into a list of views for drawing and for pointer input. Both public
 * functions walk down from the world's root, work out each object's view from its parent's, keep
 * those that pass a filter and sort them by layer and order. Nothing is cached, so each call walks
 * the active tree again.
 */
#include "engine/scene/SceneView.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

using Filter = bool (*)(const ObjectView&);

ObjectView viewOf(Object& object, const ObjectView& parent, const Rect& clip) {
    const auto [transform, rect] = object.placementIn(parent.rect);
    // A child that sorts on another layer than its parent escapes the clips of its ancestors and
    // gets the whole screen.
    const Sorting sorting = object.sorting().value_or(parent.sorting);
    return {.object = &object,
            .toScreen = parent.toScreen * transform,
            .rect = rect,
            .clip = sorting.layer == parent.sorting.layer ? clip : screen().rect(),
            .sorting = sorting,
            .opacity = parent.opacity * object.opacity(),
            .unitsPerPoint = object.isCanvas() ? 1 : parent.unitsPerPoint,
            .isInteractive = parent.isInteractive && object.isInteractive()};
}

void collect(const ObjectView& parent, Filter isWanted, std::vector<ObjectView>& views) {
    const Rect clip =
        parent.object->clipsChildren() ? parent.clip.intersection(parent.toScreen.bounds(parent.rect)) : parent.clip;
    for (const auto& child : parent.object->children()) {
        if (!child->isActive() || child->isDoomed())
            continue;
        const ObjectView view = viewOf(*child, parent, clip);
        if (isWanted(view))
            views.push_back(view);
        // The walk goes on below an unwanted object too, since its children may be wanted.
        collect(view, isWanted, views);
    }
}

std::vector<ObjectView> backToFront(Filter isWanted) {
    const ObjectView root{.object = &world().root(),
                          .toScreen = Camera::worldToScreen(),
                          .clip = screen().rect(),
                          .unitsPerPoint = 1 / kPointsPerUnit};
    std::vector<ObjectView> views;
    collect(root, isWanted, views);
    // The sort must be stable: views were collected parents first, and equal ones have to keep
    // that order.
    std::ranges::stable_sort(views, {}, &ObjectView::sorting);
    return views;
}

} // namespace

std::vector<ObjectView> viewDrawables() {
    return backToFront([](const ObjectView& view) { return view.opacity > 0 && !view.object->drawables().empty(); });
}

std::vector<ObjectView> viewPointerTargets() {
    return backToFront([](const ObjectView& view) { return !view.object->pointerTargets().empty(); });
}

} // namespace Engine
