/*
 * Supplies a texture's image from its file or from memory, and converts between pixel areas and
 * texture coordinates. Coordinates refer to the full size even when the half-size image is read,
 * so sprites need not know which was loaded.
 */
#include "engine/draw/Texture.h"

#include "platform/Files.h"

#include <SDL_surface.h>

namespace Engine {

Pixels Texture::Patch::pixels() const {
    // Every byte starts at 255, so only alpha is left to fill in. `coverage` must hold one value
    // for each pixel of `area`.
    Pixels result{area.size.x, area.size.y, std::vector<std::uint8_t>(coverage.size() * 4, 255)};
    for (std::size_t i = 0; i < coverage.size(); ++i)
        result.rgba[i * 4 + 3] = coverage[i];
    return result;
}

SdlPtr<SDL_Surface> Texture::loadImage(bool isHalf) const {
    if (m_file.empty())
        return surfaceOver(m_pixels);
    const std::string bytes = Platform::readFile(isHalf && hasHalfSize() ? m_halfFile : m_file).value_or("");
    SdlPtr<SDL_Surface> image = decodeSurface({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    // An image of another size would put the coordinates in the wrong places, so it counts as
    // unreadable. The half of a 5 by 8 image must be 3 by 4.
    return image && glm::ivec2(image->w, image->h) == sizeRead(isHalf) ? std::move(image) : nullptr;
}

std::optional<Pixels> Texture::loadArea(const Rect& uv) const {
    const SdlPtr<SDL_Surface> image = loadImage();
    return image ? std::optional(readPixels(*image, areaOf(uv))) : std::nullopt;
}

Rect Texture::uvOf(const PixelRect& area, float inset) const {
    const Vec2 topLeft = (Vec2(area.corner) + inset) / Vec2(m_size);
    const Vec2 bottomRight = (Vec2(area.corner + area.size) - inset) / Vec2(m_size);
    // Rows count downwards, so `min`, the bottom left, has the larger y.
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

PixelRect Texture::areaOf(const Rect& uv) const {
    // Rounding goes inwards, so partly covered pixels are left out: 10.5 to 29.5 gives 11 to 29,
    // which is 18 pixels.
    const glm::ivec2 topLeft = glm::ceil(uv.at({0, 1}) * Vec2(m_size));
    const glm::ivec2 bottomRight = glm::floor(uv.at({1, 0}) * Vec2(m_size));
    return {topLeft, bottomRight - topLeft};
}

} // namespace Engine
