/*
 * Gives each active child a slot, measured downwards from a common top left, then turns the slots
 * into local positions, where y runs upwards. Sizes must be final before slots are made, and the
 * object's own size before the slots are placed.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

namespace Engine {

namespace {

/// A child and the room it is given, measured rightwards and downwards from the top left of all the children.
struct Slot {
    Object* child;
    Vec2 corner;
    Vec2 size;
};

std::vector<Slot> slotsOfChildren(const Object& parent) {
    std::vector<Slot> slots;
    for (const auto& child : parent.children()) {
        if (!child->isActive() || child->isDoomed())
            continue;
        // Inner layouts go first, because one that fits its content changes the size read next.
        if (Layout* inner = child->get<Layout>())
            inner->arrange();
        slots.push_back({child.get(), Vec2(0), child->size()});
    }
    return slots;
}

void spread(std::vector<Slot>& slots, const Layout::Settings& settings) {
    Vec2 largest(0);
    for (const Slot& slot : slots)
        largest = glm::max(largest, slot.size);

    const int along = settings.flow == Layout::Flow::Row ? 0 : 1;
    float next = 0;
    for (int index = 0; Slot & slot : slots) {
        if (settings.flow == Layout::Flow::Grid) {
            slot.size = largest;
            // With 3 columns, index 4 lands in column 1 of row 1. A grid needs at least one
            // column, as the index is divided by it.
            slot.corner =
                Vec2(index % settings.gridColumns, index / settings.gridColumns) * (largest + settings.spacing);
            ++index;
        } else {
            // Across the flow every slot is as wide as the largest child, so that alignment has
            // room to act on the smaller ones.
            slot.size[1 - along] = largest[1 - along];
            slot.corner[along] = next;
            next += slot.size[along] + settings.spacing;
        }
    }
}

} // namespace

void Layout::arrange() {
    std::vector<Slot> slots = slotsOfChildren(object());
    spread(slots, m_settings);
    Vec2 extent(0);
    // Taken from the slots' far edges, so no spacing trails the last child: two of 100 with a
    // spacing of 10 make 210.
    for (const Slot& slot : slots)
        extent = glm::max(extent, slot.corner + slot.size);

    const Insets& padding = m_settings.padding;
    const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
    if (m_settings.fitsContent) {
        const int along = m_settings.flow == Flow::Row ? 0 : 1;
        Vec2 size = object().size();
        size[along] = extent[along] + margins[along];
        object().setSize(size);
    }

    // Read after the fit, which may have resized the object.
    const Rect room = object().rect();
    const Vec2 spare = room.size() - margins - extent;
    // Without padding, a room 300 high from y 0, an extent of 100 and an alignment of 0.5 put the
    // top at 100 + 200 * 0.5 = 200, so the children fill 100 to 200.
    const Vec2 topLeft = room.min + Vec2(padding.left, padding.bottom + extent.y) + spare * m_settings.alignment;
    for (const auto& [child, corner, size] : slots) {
        const Vec2 slotBottomLeft = topLeft + Vec2(corner.x, -corner.y - size.y);
        // Subtracting the child's `rect().min` places its corner rather than its origin.
        child->setLocalPosition(slotBottomLeft + (size - child->size()) * m_settings.alignment - child->rect().min);
    }
}

} // namespace Engine
