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

    static Pixels blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    }
    int pitch() const { return width * 4; }
    std::size_t offsetOf(int x, int y) const { return (std::size_t(y) * width + x) * 4; }
};

std::vector<std::uint8_t> encodePng(const Pixels& pixels);
/// The widest and tallest image that `decodeImage` takes. A few kilobytes can declare a picture of gigabytes.
inline constexpr int kLargestDecodedSide = 2048;
/// Nothing when the bytes are no PNG or JPEG image, or declare one of more than `kLargestDecodedSide` on a side.
std::optional<Pixels> decodeImage(std::span<const std::uint8_t> bytes);
/// The width and height that a PNG or JPEG declares in its header, read without decoding anything.
std::optional<glm::ivec2> declaredImageSize(std::span<const std::uint8_t> bytes);

class Texture;

/// A picture: a part of a texture with its size in points.
struct Sprite {
    std::string name;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    /// The edges that keep their size when an `Image` stretches it.
    Insets border;
    std::shared_ptr<Texture> texture;
    /// Where its bottom left (`min`) and top right (`max`) corners lie on the texture.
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
