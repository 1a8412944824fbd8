#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Sprites are drawn this many points to the world unit.
inline constexpr float kPointsPerUnit = 100;

/// The orthographic view of the world, centred on its object. The newest camera is the one in use.
class Camera : public Component {
public:
    explicit Camera(float orthographicSize = 6.4f) : m_orthographicSize(orthographicSize) {}

    static Camera* main();
    /// From the world to screen points through the main camera; with none, `kPointsPerUnit` around the origin.
    static Transform worldToScreen();

    /// Half the height of the view in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size; }

    Vec2 worldToScreenPoint(Vec2 point) const { return view()(point); }
    Vec2 screenToWorldPoint(Vec2 point) const { return view().inverse()(point); }
    /// From (0, 0) at the bottom left of the view to (1, 1) at the top right.
    Vec2 worldToViewportPoint(Vec2 point) const;

    void onCreate() override;

private:
    Transform view() const;

    float m_orthographicSize;
};

} // namespace Engine
