#pragma once

#include "engine/draw/Drawable.h"

namespace Engine {

/// A flickering, jagged bolt from a point of the world to an object, which it follows.
class LightningLine : public Drawable {
public:
    /// `width` is in points. The bolt glows in the drawable's colour around a white core.
    explicit LightningLine(float width = 18) : m_width(width) {}

    void setStartPoint(Vec2 worldPoint) { m_start = worldPoint; }
    void setEndObject(Object* end);

    void draw(DrawList& list, const ObjectView& view) const override;

private:
    float m_width;
    Vec2 m_start{0};
    Ref<Object> m_end;
    std::uint64_t m_seed = 0;
};

} // namespace Engine
