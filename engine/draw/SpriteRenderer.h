#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/Sprite.h"

namespace Engine {

enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// Draws a sprite at its own size, with the sprite's pivot on the object.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view spriteName) : m_sprite(requireSprite(spriteName)) {}

    const SpritePtr& sprite() const { return m_sprite; }
    void setSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    void setSprite(std::string_view name) { m_sprite = requireSprite(name); }
    void setMaskInteraction(MaskInteraction interaction) { m_maskInteraction = interaction; }

    void draw(DrawList& list, const ObjectView& view) const override;
    std::shared_ptr<Texture> texture() const override { return m_sprite ? m_sprite->texture : nullptr; }

private:
    SpritePtr m_sprite;
    MaskInteraction m_maskInteraction = MaskInteraction::None;
};

/// While active, its object's rectangle (upright, or turned by quarters) masks the sprites that interact with masks.
class SpriteMask : public Component {
public:
    void onActivate() override;
    void onDeactivate() override;
};

} // namespace Engine
