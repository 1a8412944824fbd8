#include "engine/text/GlyphAtlas.h"

#include "engine/text/Fonts.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr glm::ivec2 kPageSize{2048, 1024};
/// Clear pixels around each picture, into which its edges fade.
constexpr int kMargin = 1;
constexpr int kShelfHeightStep = 8;
constexpr int kWhitePatchSize = 4;

constexpr std::array kRasterSizes{16, 23, 32, 45, 64, 90, 128, 180, 256};
/// Small glyphs are rasterised finer than they are shown, so that they stay sharp between whole pixels.
constexpr float kOversampling = 1.4f;
constexpr float kLargestOversampled = 64;

} // namespace

int GlyphAtlas::rasterSizeFor(float pixels) {
    const float wanted = std::max(pixels, std::min(pixels * kOversampling, kLargestOversampled));
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

const GlyphAtlas::Picture& GlyphAtlas::picture(const Glyph& glyph, int size, int outline) {
    const Key key{&glyph, size, outline};
    if (const auto known = m_pictures.find(key); known != m_pictures.end())
        return known->second;
    Picture stored = store(m_fonts.rasterise(glyph, size, outline), size);
    return m_pictures[key] = std::move(stored);
}

GlyphAtlas::Picture GlyphAtlas::store(const GlyphBitmap& bitmap, int size) {
    const glm::ivec2 room = bitmap.size + 2 * kMargin;
    if (bitmap.coverage.empty())
        return {};
    std::optional<glm::ivec2> corner = m_page ? reserve(room) : std::nullopt;
    if (!corner) {
        beginPage();
        corner = reserve(room);
    }
    if (!corner)
        return {};
    m_page->paint({*corner + kMargin, bitmap.size}, bitmap.coverage);

    const Vec2 topLeft(-bitmap.origin.x - kMargin, bitmap.origin.y + kMargin);
    const auto em = static_cast<float>(size);
    return {.texture = m_page,
            .rect = {(topLeft - Vec2(0, room.y)) / em, (topLeft + Vec2(room.x, 0)) / em},
            .uv = m_page->uvOf({*corner, room})};
}

std::optional<glm::ivec2> GlyphAtlas::reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.nextCorner.x + size.x <= kPageSize.x;
    });
    if (shelf == m_shelves.end()) {
        const int top = m_shelves.empty() ? 0 : m_shelves.back().nextCorner.y + m_shelves.back().height;
        if (top + height > kPageSize.y || size.x > kPageSize.x)
            return std::nullopt;
        shelf = m_shelves.insert(shelf, {{0, top}, height});
    }
    return std::exchange(shelf->nextCorner, shelf->nextCorner + glm::ivec2(size.x, 0));
}

void GlyphAtlas::beginPage() {
    std::erase_if(m_pictures, [this](const auto& entry) { return entry.second.texture != m_page; });
    m_page = std::make_shared<Texture>(Pixels::blank(kPageSize.x, kPageSize.y));
    m_shelves.clear();

    const glm::ivec2 patch = *reserve(glm::ivec2(kWhitePatchSize));
    m_page->paint({patch, glm::ivec2(kWhitePatchSize)},
                  std::vector<std::uint8_t>(kWhitePatchSize * kWhitePatchSize, 255));
    m_page->setWhitePixel(patch + kWhitePatchSize / 2);
}

} // namespace Engine
