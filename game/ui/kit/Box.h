#pragma once

#include "engine/scene/Object.h"
#include "game/foundation/Glimmerstep.h"

#include <string>

namespace Glimmerstep::Kit {

/// Where an element goes: its middle lies `offset` away from the `anchor` of its parent. Points, y up.
struct Box {
    Vec2 offset{0};
    Vec2 size{0};
    Vec2 anchor = Anchor::Centre;
};

// Each of these places the box's middle. Without a height the box is square.

/// From the parent's middle.
constexpr Box at(float x, float y, float width, float height = 0) {
    return {{x, y}, {width, height > 0 ? height : width}};
}
constexpr Box from(Vec2 anchor, float x, float y, float width, float height = 0) {
    return {{x, y}, at(x, y, width, height).size, anchor};
}
constexpr Box fromTop(float x, float down, float width, float height = 0) {
    return from(Anchor::Top, x, -down, width, height);
}
constexpr Box fromBottom(float x, float up, float width, float height = 0) {
    return from(Anchor::Bottom, x, up, width, height);
}
constexpr Box fromLeft(float in, float y, float width, float height = 0) {
    return from(Anchor::Left, in, y, width, height);
}
constexpr Box fromRight(float in, float y, float width, float height = 0) {
    return from(Anchor::Right, -in, y, width, height);
}
/// For the children of a row, column or grid, which places them itself.
constexpr Box sized(float width, float height = 0) {
    return at(0, 0, width, height);
}

/// An empty object, to group elements or to mark a spot.
inline Object& addGroup(Object& parent, std::string name, const Box& box) {
    return parent.addChild(std::move(name)).place(box.offset, box.size, box.anchor);
}
/// An empty object that fills its parent.
inline Object& addGroup(Object& parent, std::string name) {
    return parent.addChild(std::move(name)).stretch();
}

} // namespace Glimmerstep::Kit
