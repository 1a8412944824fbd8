#pragma once

#include "engine/draw/Sprite.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A rectangle of whole pixels, from the top left.
struct PixelRect {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
};

/// An image that sprites and glyphs are cut from. It knows nothing of the graphics driver: a renderer uploads it
/// when it is first drawn, and drops its copy when the texture is gone.
class Texture {
public:
    /// The file is not read until the texture is drawn.
    Texture(std::filesystem::path file, glm::ivec2 size) : m_file(std::move(file)), m_size(size) {}
    explicit Texture(Pixels pixels) : m_size(pixels.width, pixels.height), m_pixels(std::move(pixels)) {}

    glm::ivec2 size() const { return m_size; }
    /// Empty for a texture that is held in memory.
    const std::filesystem::path& file() const { return m_file; }
    /// Reads the file anew. It may be called from any thread.
    std::optional<Pixels> load() const;
    /// The coordinates of the bottom left (`min`) and top right (`max`) corners of `area`, moved `inset` pixels in.
    Rect uvOf(const PixelRect& area, float inset = 0) const;
    /// The whole pixels that lie within such coordinates.
    PixelRect areaOf(const Rect& uv) const;

    /// A spot of opaque white, through which plain colours are drawn in one batch with the texture's pictures.
    const std::optional<Vec2>& whiteUv() const { return m_whiteUv; }
    void setWhitePixel(glm::ivec2 pixel) { m_whiteUv = (Vec2(pixel) + 0.5f) / Vec2(m_size); }

    // For a texture that is held in memory

    /// Fills `area` with white, as opaque as `coverage` says in rows from the top.
    void paint(const PixelRect& area, std::span<const std::uint8_t> coverage);
    /// Every area painted so far, oldest first.
    std::span<const PixelRect> painted() const { return m_painted; }
    Pixels copy(const PixelRect& area) const;

private:
    std::filesystem::path m_file;
    glm::ivec2 m_size;
    Pixels m_pixels;
    std::vector<PixelRect> m_painted;
    std::optional<Vec2> m_whiteUv;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace Engine
