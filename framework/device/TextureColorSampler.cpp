#include "framework/device/TextureColorSampler.h"

#include "engine/core/Log.h"
#include "engine/draw/Image.h"
#include "engine/draw/Texture.h"
#include "framework/device/GraphicHelper.h"

#include <cmath>

namespace Zumbrel::TextureColorSampler {

namespace {

using glm::ivec2;

class Source {
public:
    explicit Source(const Pixels& pixels)
        : m_size(pixels.width, pixels.height), m_colors(GraphicHelper::colorsOf(pixels)) {
        if (m_colors.empty())
            throw std::invalid_argument("The texture has no pixels");
    }

    Vec2 size() const { return m_size; }

    /// `footprint` is the size of a new pixel, measured in the source's.
    Color sample(Vec2 point, Vec2 footprint, ImageFilterMode filter) const {
        switch (filter) {
        case ImageFilterMode::Biliner: return blend(point);
        case ImageFilterMode::Average: return average(Rect::around(point, footprint));
        case ImageFilterMode::Nearest: break;
        }
        return at(glm::roundEven(point));
    }

private:
    Color at(ivec2 pixel) const {
        const ivec2 inside = glm::min(pixel, m_size - 1);
        return m_colors[inside.x + inside.y * m_size.x];
    }

    Color blend(Vec2 point) const {
        const ivec2 low = glm::floor(point);
        const ivec2 high = glm::ceil(point);
        const Vec2 weight = glm::fract(point);
        return mix(mix(at(low), at({high.x, low.y}), weight.x), mix(at({low.x, high.y}), at(high), weight.x), weight.y);
    }

    Color average(const Rect& window) const {
        const ivec2 begin = glm::max(ivec2(glm::floor(window.min)), 0);
        const ivec2 end = glm::min(ivec2(glm::ceil(window.max)), m_size);
        glm::vec4 sum(0);
        for (int y = begin.y; y < end.y; ++y) {
            for (int x = begin.x; x < end.x; ++x) {
                const Color color = at({x, y});
                sum += glm::vec4(color.r, color.g, color.b, color.a);
            }
        }
        const glm::vec4 mean = sum / static_cast<float>((end.x - begin.x) * (end.y - begin.y));
        return {mean.r, mean.g, mean.b, mean.a};
    }

    ivec2 m_size;
    std::vector<Color> m_colors;
};

std::vector<Color> missing(std::string_view message) {
    writeLog(LogRoute::Plain, message);
    return {};
}

} // namespace

std::vector<Color> ConvertTextureToDots(const Pixels* texture, int width, int height, ImageFilterMode filter,
                                        bool isFlipVertical) {
    if (!texture)
        return missing("texture is null");
    const std::vector<Color> dots = GraphicHelper::colorsOf(ResizeTexture(*texture, Vec2(width, height), filter));
    return isFlipVertical ? FlipVerticalTexColor(dots, width, height) : dots;
}

std::vector<Color> ConvertTextureToDots(const Sprite* sprite, int width, int height, ImageFilterMode filter,
                                        bool isFlipVertical) {
    if (!sprite)
        return missing("image is null");
    const std::optional<Pixels> texture = sprite->texture ? sprite->texture->load() : std::nullopt;
    return ConvertTextureToDots(texture ? &*texture : nullptr, width, height, filter, isFlipVertical);
}

std::vector<Color> ConvertTextureToDots(const Image* image, int width, int height, ImageFilterMode filter,
                                        bool isFlipVertical) {
    if (!image)
        return missing("image is null");
    if (!image->sprite())
        return missing("texture is null");
    return ConvertTextureToDots(image->sprite().get(), width, height, filter, isFlipVertical);
}

Pixels ResizeTexture(const Pixels& source, Vec2 size, ImageFilterMode filterMode) {
    const Source from(source);
    const ivec2 count = size;
    std::vector<Color> colors;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x)
            colors.push_back(from.sample(Vec2(x, y) / size * from.size(), from.size() / size, filterMode));
    }
    return GraphicHelper::textureOf(count.x, count.y, colors);
}

std::vector<Color> FlipVerticalTexColor(std::span<const Color> colors, int width, int height) {
    std::vector<Color> flipped;
    for (int row = height - 1; row >= 0; --row) {
        const std::span<const Color> line = colors.subspan(static_cast<std::size_t>(row) * width, width);
        flipped.insert(flipped.end(), line.begin(), line.end());
    }
    return flipped;
}

} // namespace Zumbrel::TextureColorSampler
