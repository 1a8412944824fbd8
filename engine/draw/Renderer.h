#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Sdl.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

/// Draws the current run's scene with SDL: through the graphics card, or in software where there is none.
class Renderer {
public:
    /// Throws `Platform::StartupError` when nothing can draw into the window.
    explicit Renderer(SDL_Window& window);

    /// The size of the window in real pixels.
    glm::ivec2 outputSize() const;
    /// Draws the scene into `viewport`, with black bars around it, and shows it.
    void present(const PixelRect& viewport);
    Pixels capture(float pixelsPerPoint);
    /// For when the driver has lost its textures: each is uploaded again when next drawn.
    void forgetTextures() { m_uploads.clear(); }

private:
    struct Upload {
        /// Null when the image could not be read.
        SdlPtr<SDL_Texture> handle;
        std::size_t patchCount = 0;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
    };

    void drawScene(const PixelRect& viewport);
    void uploadNewTextures();
    void dropIdleTextures();
    SdlPtr<SDL_Texture> upload(const Texture& texture, const SDL_Surface* image);
    void uploadNewPatches(const Texture& texture, Upload& upload);
    void write(SDL_Texture& handle, glm::ivec2 corner, Pixels pixels) const;
    void drawBatch(const DrawList::Batch& batch, const Transform& toPixels);
    void submit(SDL_Texture* texture, Blend blend, std::span<const int> indices);

    SdlPtr<SDL_Renderer> m_renderer;
    /// With colours multiplied by their alpha, an alpha of 0 adds light, so both blend modes share a draw call.
    /// The software renderer cannot blend that way.
    bool m_premultiplies = false;
    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> m_uploads;
    std::uint64_t m_frame = 0;
    DrawList m_list;
    std::vector<DrawList::PackedVertex> m_vertices;
};

} // namespace Engine
