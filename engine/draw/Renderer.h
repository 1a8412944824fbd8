#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/FrameChanges.h"
#include "engine/draw/Sdl.h"

#include <array>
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
    ///
    /// A frame that would look the same as the one on screen is not drawn or shown. Where the window keeps what was
    /// drawn into it, only the parts that have changed are drawn again.
    bool present(const PixelRect& viewport, ImageWait wait);
    /// For when the window has lost what it showed, as when it is uncovered: the next frame is shown even if it is the
    /// same.
    void showAgain() { m_isShowDue = true; }
    /// For when the driver has lost what was drawn: the next frame is drawn whole.
    void forgetFrame() { m_changes.forget(); }
    /// Whether the last frame that was asked for is waiting for an image.
    bool isAwaitingImages() const { return m_isAwaitingImages; }
    Pixels capture(float pixelsPerPoint);
    /// For when the driver has lost its textures: each is uploaded again when next drawn.
    void forgetTextures() {
        m_uploads.clear();
        forgetFrame();
    }

    /// An image as it is uploaded, and where it is opaque.
    struct ReadImage {
        SdlPtr<SDL_Surface> image;
        Opacity opacity;
    };

private:
    struct Upload {
        /// Null until the image is read, and when it could not be.
        SdlPtr<SDL_Texture> handle;
        /// Valid while the image is being read.
        std::future<ReadImage> reading;
        /// Known once the image is read.
        Opacity opacity;
        std::size_t patchCount = 0;
        /// Different for each handle that this renderer makes.
        std::uint64_t serial = 0;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
        /// Of the parts of the texture that polygons have shown, by their bounds in texels: where they are not clear.
        std::map<std::array<int, 4>, std::vector<Vec2>> hulls;
    };

    /// Gathers the scene and uploads its images. False when it needs an image that is not yet read and `wait` allows
    /// that: it is not to be drawn then.
    bool prepareScene(const PixelRect& viewport, ImageWait wait);
    /// Into the current target, whole, or only within `areas`.
    void drawScene(const Transform& toPixels);
    void drawScene(const Transform& toPixels, std::span<const PixelRect> areas);
    /// Clears the target and draws the whole scene on it.
    void drawWhole(const Transform& toPixels);
    /// Copies the new patches of each texture up, and notes in `m_contents` what each batch's texture shows.
    void uploadPatches();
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
    /// How a triangle's colours go with those below it.
    enum class Mix { Over, Add, Replace };
    /// How a run of triangles is drawn.
    struct Draw {
        Mix mix = Mix::Over;
        /// Where each pixel's centre falls on the centre of a texel, the nearest texel is what filtering gives, and a
        /// rasteriser in software finds it in about half the time.
        bool isTexelForPixel = false;

        bool operator==(const Draw&) const = default;
    };
    /// A batch as it is drawn: its corners in pixels, and how each triangle is drawn.
    struct PreparedBatch {
        /// Null for plain colours, and where the texture could not be read.
        SDL_Texture* texture = nullptr;
        std::vector<DrawList::PackedVertex> vertices;
        /// Three for each triangle.
        std::vector<int> indices;
        /// One for each triangle.
        std::vector<Draw> draws;
        std::vector<FrameChanges::PixelSpan> spans;
    };

    /// Only the polygons that may touch one of `areas`, where there are any; all of them otherwise.
    void prepareBatches(const Transform& toPixels, std::span<const PixelRect> areas = {});
    /// `upload` is the batch's texture's, null for plain colours.
    void prepareBatch(const DrawList::Batch& batch, Upload* upload, const Transform& toPixels,
                      std::span<const PixelRect> areas, PreparedBatch& prepared);
    /// Only the triangles that may touch `area`, when there is one.
    void drawBatch(const DrawList::Batch& batch, const PreparedBatch& prepared, const PixelRect* area = nullptr);
    void submit(const PreparedBatch& batch, Draw draw, std::span<const int> indices);
    bool trimClearParts(Upload& upload, std::span<const int> fan, PreparedBatch& prepared);
    static bool isTexelForPixel(std::span<const DrawList::PackedVertex> vertices, const int* triangle, Vec2 texels);
    void setUploaded(Upload& upload, SdlPtr<SDL_Texture> handle);

    SdlPtr<SDL_Renderer> m_renderer;
    /// With colours multiplied by their alpha, an alpha of 0 adds light, so both blend modes share a draw call.
    /// The software renderer cannot blend that way.
    bool m_premultiplies = false;
    bool m_isAwaitingImages = false;
    bool m_readsHalfSize = false;
    std::uint64_t m_scenesSeen = 0;
    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> m_uploads;
    std::uint64_t m_frame = 0;
    std::uint64_t m_uploadsMade = 0;
    DrawList m_list;
    std::vector<PreparedBatch> m_prepared;
    std::vector<int> m_indices;
    std::vector<int> m_fan;
    std::vector<Vec2> m_clipped;
    std::vector<Vec2> m_clipScratch;

    /// Whether the window still holds the last frame after showing it, so that the next may be drawn over it.
    bool m_keepsShownFrame = false;
    FrameChanges m_changes;
    std::vector<FrameChanges::Content> m_contents;
    /// Each batch's texture's upload, found once a frame; null for plain colours.
    std::vector<Upload*> m_batchUploads;
    bool m_isShowDue = true;
};

} // namespace Engine
