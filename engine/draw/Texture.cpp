#include "engine/draw/Texture.h"

#include "platform/Files.h"

#include <algorithm>

namespace Engine {

std::optional<Pixels> Texture::load() const {
    if (m_file.empty())
        return m_pixels;
    const std::optional<std::string> bytes = Platform::readFile(m_file);
    if (!bytes)
        return std::nullopt;
    return decodeImage({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
}

Rect Texture::uvOf(const PixelRect& area, float inset) const {
    const Vec2 topLeft = (Vec2(area.corner) + inset) / Vec2(m_size);
    const Vec2 bottomRight = (Vec2(area.corner + area.size) - inset) / Vec2(m_size);
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

PixelRect Texture::areaOf(const Rect& uv) const {
    const glm::ivec2 topLeft = glm::ceil(uv.at({0, 1}) * Vec2(m_size));
    const glm::ivec2 bottomRight = glm::floor(uv.at({1, 0}) * Vec2(m_size));
    return {topLeft, bottomRight - topLeft};
}

void Texture::paint(const PixelRect& area, std::span<const std::uint8_t> coverage) {
    const std::uint8_t* from = coverage.data();
    for (int y = 0; y < area.size.y; ++y) {
        std::uint8_t* to = &m_pixels.rgba[m_pixels.offsetOf(area.corner.x, area.corner.y + y)];
        std::fill_n(to, area.size.x * 4, 255);
        for (int x = 0; x < area.size.x; ++x)
            to[x * 4 + 3] = *from++;
    }
    m_painted.push_back(area);
}

Pixels Texture::copy(const PixelRect& area) const {
    Pixels part = Pixels::blank(area.size.x, area.size.y);
    for (int y = 0; y < part.height; ++y)
        std::copy_n(&m_pixels.rgba[m_pixels.offsetOf(area.corner.x, area.corner.y + y)], part.pitch(),
                    &part.rgba[part.offsetOf(0, y)]);
    return part;
}

} // namespace Engine
