#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An image in memory: RGBA bytes, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

std::vector<std::uint8_t> encodePng(const Pixels& pixels);
/// Nothing when the bytes are no image.
std::optional<Pixels> decodeImage(std::span<const std::uint8_t> bytes);

class Texture;

/// A picture: a part of a texture with its size in points.
struct Sprite {
    std::string name;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    /// The edges that keep their size when an `Image` stretches it.
    Insets border;
    std::shared_ptr<Texture> texture;
    Rect uv;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// The shipped sprite called `name`, or null.
SpritePtr findSprite(std::string_view name);
/// As `findSprite`, and a missing one is logged as an error.
SpritePtr requireSprite(std::string_view name);
/// A sprite of one point to the pixel.
SpritePtr makeSprite(Pixels pixels);

} // namespace Engine
