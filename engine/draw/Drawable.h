#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneView.h"

#include <memory>

namespace Engine {

class Texture;

enum class Blend { Normal, Additive };

/// A component that draws, in the order of its object's sorting. Any of them works in the world and below a canvas.
class Drawable : public Component {
public:
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    /// Must change nothing that the game can notice: frames may go undrawn.
    virtual void draw(DrawList& list, const ObjectView& view) const = 0;
    /// The image that it draws from, which a display may read before it is first drawn.
    virtual std::shared_ptr<Texture> texture() const { return nullptr; }

protected:
    /// Its colour, faded as its object is.
    Color tint(const ObjectView& view) const { return m_color.withAlpha(m_color.a * view.opacity); }

private:
    Color m_color;
    Blend m_blend = Blend::Normal;
};

} // namespace Engine
