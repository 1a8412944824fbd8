#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/Sprite.h"

namespace Engine {

/// Fills its object's rectangle with a sprite, nine-sliced when the sprite has a border, or with its colour alone.
class Image : public Drawable {
public:
    /// How a fill amount below 1 uncovers it: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(Color color) { setColor(color); }
    explicit Image(std::string_view spriteName) : m_sprite(requireSprite(spriteName)) {}

    const SpritePtr& sprite() const { return m_sprite; }
    void setSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    void setSprite(std::string_view name) { m_sprite = requireSprite(name); }
    /// Gives the object the sprite's size in points.
    void setNativeSize();
    /// Fits the sprite into the rectangle without stretching it.
    void setPreserveAspect(bool preserve) { m_preservesAspect = preserve; }
    /// Draws the sprite's border this many times its own size.
    void setBorderScale(float scale) { m_borderScale = scale; }

    void setFill(Fill fill) { m_fill = fill; }
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount) { m_fillAmount = glm::clamp(amount, 0.0f, 1.0f); }

    void draw(DrawList& list, const ObjectView& view) const override;
    std::shared_ptr<Texture> texture() const override { return m_sprite ? m_sprite->texture : nullptr; }

private:
    /// `area` is in the object's own space.
    void drawSliced(DrawList& list, const ObjectView& view, const Rect& area) const;
    void drawRadial(DrawList& list, const ObjectView& view, const Rect& area) const;

    SpritePtr m_sprite;
    Fill m_fill = Fill::Horizontal;
    float m_fillAmount = 1;
    float m_borderScale = 1;
    bool m_preservesAspect = false;
};

} // namespace Engine
