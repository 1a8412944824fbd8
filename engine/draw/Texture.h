#pragma once

#include "engine/draw/Sdl.h"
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

    bool operator==(const PixelRect&) const = default;
};

/// An image that sprites and glyphs are cut from. It knows nothing of the graphics driver: a renderer uploads it
/// when it is first drawn, and drops its copy when the texture is gone.
class Texture {
public:
    /// An area of white, as opaque as `coverage` says in rows from the top.
    struct Patch {
        PixelRect area;
        std::vector<std::uint8_t> coverage;

        Pixels pixels() const;
    };

    /// A texture to paint patches on. What lies between them is undefined.
    explicit Texture(glm::ivec2 size) : m_size(size) {}
    /// The file is not read until the texture is drawn. `halfFile`, if there is one, holds the same image at half the
    /// width and height, rounded up.
    Texture(std::filesystem::path file, glm::ivec2 size, std::filesystem::path halfFile = {})
        : m_file(std::move(file)), m_halfFile(std::move(halfFile)), m_size(size) {}
    explicit Texture(Pixels pixels) : m_size(pixels.width, pixels.height), m_pixels(std::move(pixels)) {}

    glm::ivec2 size() const { return m_size; }
    const std::filesystem::path& file() const { return m_file; }
    bool hasImage() const { return !m_file.empty() || !m_pixels.rgba.empty(); }
    bool hasHalfSize() const { return !m_halfFile.empty(); }
    /// The size of the image that `loadImage(isHalf)` reads.
    glm::ivec2 sizeRead(bool isHalf) const { return isHalf && hasHalfSize() ? (m_size + 1) / 2 : m_size; }
    /// Null when the file cannot be read or is not of the expected size. It may be called from any thread. Where there
    /// is no half size, `isHalf` is ignored.
    SdlPtr<SDL_Surface> loadImage(bool isHalf = false) const;
    /// The same image, for code that wants to look at it.
    std::optional<Pixels> load() const { return loadArea(uvOf({.size = m_size})); }
    /// The part of it that lies within such coordinates as `uvOf` gives.
    std::optional<Pixels> loadArea(const Rect& uv) const;
    /// The coordinates of the bottom left (`min`) and top right (`max`) corners of `area`, moved `inset` pixels in.
    Rect uvOf(const PixelRect& area, float inset = 0) const;
    /// The whole pixels that lie within such coordinates.
    PixelRect areaOf(const Rect& uv) const;

    /// A spot of opaque white, through which plain colours are drawn in one batch with the texture's pictures.
    const std::optional<Vec2>& whiteUv() const { return m_whiteUv; }
    void setWhitePixel(glm::ivec2 pixel) { m_whiteUv = (Vec2(pixel) + 0.5f) / Vec2(m_size); }

    void paint(Patch patch) { m_patches.push_back(std::move(patch)); }
    /// Oldest first.
    std::span<const Patch> patches() const { return m_patches; }

private:
    std::filesystem::path m_file;
    std::filesystem::path m_halfFile;
    glm::ivec2 m_size;
    Pixels m_pixels;
    std::vector<Patch> m_patches;
    std::optional<Vec2> m_whiteUv;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace Engine
