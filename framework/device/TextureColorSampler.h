#pragma once

#include "engine/draw/Sprite.h"
#include "framework/core/Zumbrel.h"

namespace Engine {
class Image;
}

namespace Zumbrel {

enum class ImageFilterMode : std::uint8_t { Nearest, Biliner, Average };

/// Turns a picture into a small grid of colours, row by row from the top.
namespace TextureColorSampler {

// A missing picture is logged and gives no colours. A sprite stands for the whole of its texture.

std::vector<Color> ConvertTextureToDots(const Pixels* texture, int width, int height, ImageFilterMode filter,
                                        bool isFlipVertical);
std::vector<Color> ConvertTextureToDots(const Sprite* sprite, int width, int height, ImageFilterMode filter,
                                        bool isFlipVertical);
std::vector<Color> ConvertTextureToDots(const Image* image, int width, int height, ImageFilterMode filter,
                                        bool isFlipVertical);

/// Each new pixel is sampled at its own first corner, not at its middle. Throws for a source without pixels.
Pixels ResizeTexture(const Pixels& source, Vec2 size, ImageFilterMode filterMode);
std::vector<Color> FlipVerticalTexColor(std::span<const Color> colors, int width, int height);

} // namespace TextureColorSampler

} // namespace Zumbrel
