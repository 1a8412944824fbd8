#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Sdl.h"

#include <future>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Object;

/// Draws the current run's scene with SDL: through the graphics card, or in software where there is none.
class Renderer {
public:
    /// Throws `Platform::StartupError` when nothing can draw into the window.
    explicit Renderer(SDL_Window& window);

    /// The size of the window in real pixels.
    glm::ivec2 outputSize() const;
    /// Whether a frame may be left unshown while the images that it needs are read.
    enum class ImageWait { Wait, ShowLastFrame };

    /// Draws the scene into `viewport`, with black bars around it, and shows it. Images are read on other threads. If
    /// one that the scene needs is not yet read, and `wait` allows it, the last frame stays on screen instead and this
    /// returns false; that image goes up with a later frame.
    bool present(const PixelRect& viewport, ImageWait wait);
    /// Whether the last frame that was asked for is waiting for an image.
    bool isAwaitingImages() const { return m_isAwaitingImages; }
    Pixels capture(float pixelsPerPoint);
    /// For when the driver has lost its textures: each is uploaded again when next drawn.
    void forgetTextures() { m_uploads.clear(); }

private:
    struct Upload {
        /// Null until the image is read, and when it could not be.
        SdlPtr<SDL_Texture> handle;
        /// Valid while the image is being read.
        std::future<SdlPtr<SDL_Surface>> reading;
        std::size_t patchCount = 0;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
    };

    /// False, having drawn nothing, when the scene needs an image that is not yet read and `wait` allows that.
    bool drawScene(const PixelRect& viewport, ImageWait wait);
    /// Where a point takes no more than one pixel, images that have a half size are read at that size.
    void chooseImageSize(const PixelRect& viewport);
    void readNewImages();
    /// Begins to read the images of every object of the scene, shown or not, on its first frame and on every frame
    /// that waits for images: so the images of a scene's effects are in before the effects are first shown.
    void readAhead();
    void readAhead(Object& object);
    /// Makes the texture known, and begins to read its image.
    Upload& enlist(const TexturePtr& texture);
    /// Whether every texture of this frame can be drawn.
    bool uploadReadImages(ImageWait wait);
    void dropIdleTextures();
    std::size_t bytesHeld() const;
    SdlPtr<SDL_Texture> upload(const Texture& texture, const SDL_Surface* image) const;
    void uploadNewPatches(const Texture& texture, Upload& upload);
    void write(SDL_Texture& handle, glm::ivec2 corner, Pixels pixels) const;
    void drawBatch(const DrawList::Batch& batch, const Transform& toPixels);
    void submit(SDL_Texture* texture, Blend blend, std::span<const int> indices);

    SdlPtr<SDL_Renderer> m_renderer;
    /// With colours multiplied by their alpha, an alpha of 0 adds light, so both blend modes share a draw call.
    /// The software renderer cannot blend that way.
    bool m_premultiplies = false;
    bool m_isAwaitingImages = false;
    bool m_readsHalfSize = false;
    std::uint64_t m_scenesSeen = 0;
    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> m_uploads;
    std::uint64_t m_frame = 0;
    DrawList m_list;
    std::vector<DrawList::PackedVertex> m_vertices;
};

} // namespace Engine
