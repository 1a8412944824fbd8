/*
 * Decodes, encodes and edits RGBA pixels held row by row in one vector. Two operations serve
 * texture filtering: bleedColour spreads a shape's colour into the clear pixels beside it, and
 * halved weighs by alpha to keep such hidden colour out of visible pixels. at does not check its
 * range, so its callers have to stay inside the image.
 */
#include "tools/pack/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Glimmerstep::Pack {
namespace {

constexpr int kChannels = 4;
constexpr int kBleedRings = 2;
constexpr int kJpegQuality = 94; // Above 90 the encoder keeps colour at full resolution, which neon lines need.

} // namespace

Image::Image(glm::ivec2 size, Pixel fill) : m_size(size), m_pixels(size.x * size.y, fill) {}

Image Image::load(const Path& file) {
    glm::ivec2 size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &size.x, &size.y, nullptr, kChannels),
                                                          stbi_image_free);
    if (!bytes)
        throw std::runtime_error("cannot decode " + file.string());
    Image image(size);
    std::memcpy(image.m_pixels.data(), bytes.get(), image.m_pixels.size() * kChannels);
    return image;
}

void Image::savePng(const Path& file) const {
    if (!stbi_write_png(file.c_str(), m_size.x, m_size.y, kChannels, m_pixels.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

void Image::saveJpeg(const Path& file) const {
    if (!stbi_write_jpg(file.c_str(), m_size.x, m_size.y, kChannels, m_pixels.data(), kJpegQuality))
        throw std::runtime_error("cannot write " + file.string());
}

bool Image::isBlank() const {
    return std::ranges::all_of(m_pixels, [](Pixel pixel) { return pixel.a == 0; });
}

bool Image::isOpaque() const {
    return std::ranges::all_of(m_pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Image::bleedColour() {
    std::vector<char> isColoured(m_pixels.size());
    std::ranges::transform(m_pixels, isColoured.begin(), [](Pixel pixel) { return pixel.a > 0; });
    for (int ring = 0; ring < kBleedRings; ++ring)
        bleedOneRing(isColoured);
}

// Reads only the state from before this ring. If new pixels counted at once, colour would be
// dragged along with the scan, and the ring would grow wider than one pixel.
void Image::bleedOneRing(std::vector<char>& isColoured) {
    const std::vector<char> wasColoured = isColoured;
    const auto averageAround = [&](int x, int y) {
        glm::ivec4 sumAndCount(0);
        for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, m_size.y - 1); ++nearY)
            for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, m_size.x - 1); ++nearX)
                if (wasColoured[nearY * m_size.x + nearX])
                    sumAndCount += glm::ivec4(glm::ivec3(at(nearX, nearY)), 1);
        if (sumAndCount.w > 0) {
            at(x, y) = Pixel(glm::ivec3(sumAndCount) / sumAndCount.w, 0);
            isColoured[y * m_size.x + x] = true;
        }
    };
    for (int y = 0; y < m_size.y; ++y)
        for (int x = 0; x < m_size.x; ++x)
            if (!wasColoured[y * m_size.x + x])
                averageAround(x, y);
}

void Image::paste(const Image& source, glm::ivec2 corner, int margin) {
    // A source 10 wide with a margin of 2 runs x from -2 to 11: -2 and -1 repeat column 0, 10 and
    // 11 repeat column 9. The target needs that much room around the corner.
    const glm::ivec2 last = source.size() - 1;
    for (int y = -margin; y <= last.y + margin; ++y)
        for (int x = -margin; x <= last.x + margin; ++x)
            at(corner.x + x, corner.y + y) = source.at(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y));
}

Image Image::halved() const {
    Image half((m_size + 1) / 2);
    for (int y = 0; y < half.m_size.y; ++y)
        for (int x = 0; x < half.m_size.x; ++x)
            half.at(x, y) = meanOfBlock(glm::ivec2(x, y) * 2);
    return half;
}

Image::Pixel Image::meanOfBlock(glm::ivec2 corner) const {
    glm::ivec3 weighed(0);
    glm::ivec4 plain(0);
    // This comes to 4 inside the image, but to 2 or 1 at the edge of an odd size: a width of 5
    // halves to 3, and the last block has one column.
    int count = 0;
    for (int y = corner.y; y < std::min(corner.y + 2, m_size.y); ++y) {
        for (int x = corner.x; x < std::min(corner.x + 2, m_size.x); ++x, ++count) {
            const Pixel pixel = at(x, y);
            weighed += glm::ivec3(pixel) * int(pixel.a);
            plain += glm::ivec4(pixel);
        }
    }
    // There is no alpha to divide by. The plain mean passes the bled colour on to the smaller
    // image.
    if (plain.a == 0)
        return Pixel(glm::ivec3(plain) / count, 0);
    // Adding half the divisor rounds to the nearest. One opaque pixel of red 200 beside three
    // clear ones gives (51000 + 127) / 255 = 200, and an alpha of (255 + 2) / 4 = 64.
    return Pixel((weighed + plain.a / 2) / plain.a, (plain.a + count / 2) / count);
}

} // namespace Glimmerstep::Pack
