/*
 * Keeps white pictures of rasterised glyphs on one shared texture and finds them again by glyph,
 * size and outline. `picture` looks in the map first; on a miss the bitmap goes to `store`, which
 * asks `reserve` for a place on a shelf and paints it there. When no place is left, `beginPage`
 * starts a new texture and forgets the known pictures and shelves. An earlier texture lives on for
 * as long as something still shares it.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Fonts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {
namespace {

constexpr glm::ivec2 kPageSize{2048, 1536};
/// Clear pixels around each picture, into which its edges fade.
constexpr int kMargin = 1;
constexpr int kShelfHeightStep = 8;
constexpr int kWhitePatchSize = 4;

// Ascending, as the binary search needs, in steps of about the square root of two.
constexpr std::array kRasterSizes{16, 23, 32, 45, 64, 90, 128, 180, 256};
/// Small glyphs are rasterised finer than they are shown, so that they stay sharp between whole pixels.
constexpr float kOversampling = 1.4f;
constexpr float kLargestOversampled = 64;

Texture::Patch withMargin(const GlyphBitmap& bitmap, const PixelRect& area) {
    std::vector<std::uint8_t> coverage(std::size_t(area.size.x) * area.size.y);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x,
                    &coverage[(y + kMargin) * area.size.x + kMargin]);
    return {area, std::move(coverage)};
}

} // namespace

// Text at 32 pixels wants 44.8 and gets 45; at 60 the cap holds it to 64, and at 100 it gets 128.
// The search stops before the last size, so anything above 256 still gets 256.
int GlyphAtlas::rasterSizeFor(float pixels) {
    const float wanted = std::max(pixels, std::min(pixels * kOversampling, kLargestOversampled));
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

const GlyphAtlas::Picture& GlyphAtlas::picture(const Glyph& glyph, int size, int outline) {
    const Key key{&glyph, size, outline};
    if (const auto known = m_pictures.find(key); known != m_pictures.end())
        return known->second;
    Picture stored = store(m_fonts.rasterise(glyph, size, outline), size);
    // The entry is made only after `store`, which may have cleared the map.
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
    const PixelRect area{*corner, room};
    m_page->paint(withMargin(bitmap, area));

    // The picture ends in the middle of its margin, so that the filter never reads beyond it.
    constexpr float kHalfMargin = kMargin / 2.0f;
    // Bitmap rows run down but the rect's y runs up: a bitmap 30 high with its baseline 24 below
    // the top has its bottom at -6.
    const Vec2 bottomLeft(-bitmap.origin.x, bitmap.origin.y - static_cast<float>(bitmap.size.y));
    const auto em = static_cast<float>(size);
    return {.texture = m_page,
            .rect = {(bottomLeft - kHalfMargin) / em, (bottomLeft + Vec2(bitmap.size) + kHalfMargin) / em},
            .uv = m_page->uvOf(area, kHalfMargin)};
}

std::optional<glm::ivec2> GlyphAtlas::reserve(glm::ivec2 size) {
    // Rounds up to whole steps, 13 to 16, so that pictures of nearly equal height share a shelf.
    const int height = (size.y + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.nextCorner.x + size.x <= kPageSize.x;
    });
    if (shelf == m_shelves.end()) {
        // New shelves go in at the end, so the last one is also the lowest.
        const int top = m_shelves.empty() ? 0 : m_shelves.back().nextCorner.y + m_shelves.back().height;
        if (top + height > kPageSize.y || size.x > kPageSize.x)
            return std::nullopt;
        shelf = m_shelves.insert(shelf, {{0, top}, height});
    }
    return std::exchange(shelf->nextCorner, shelf->nextCorner + glm::ivec2(size.x, 0));
}

void GlyphAtlas::beginPage() {
    m_page = std::make_shared<Texture>(kPageSize);
    m_pictures.clear();
    m_shelves.clear();

    // An empty page always has room for the patch, at its corner.
    const glm::ivec2 patch = reserve(glm::ivec2(kWhitePatchSize)).value_or(glm::ivec2(0));
    m_page->paint(
        {{patch, glm::ivec2(kWhitePatchSize)}, std::vector<std::uint8_t>(kWhitePatchSize * kWhitePatchSize, 255)});
    m_page->setWhitePixel(patch + kWhitePatchSize / 2);
}

} // namespace Engine
