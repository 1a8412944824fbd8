#include "engine/draw/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Sanitizers.h"
#include "engine/draw/Drawable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "platform/StartupError.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <limits>
#include <string>
#include <string_view>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef GLIMMERSTEP_ADDRESS_SANITIZER
/// The graphics driver loads libraries whose thread-local variables each thread gets from malloc on first use. The
/// address sanitizer's runtime notes where those blocks lie, and takes one that happens to start 16 bytes past a page
/// for the header that a C library of 2014 put there: the leak check at exit then reads the range that those bytes
/// make up, and dies of it ("Tracer caught signal 11"), about once in 256 programs that draw. Without such notes the
/// leak check still counts those blocks as reachable, as it counts all that the dynamic linker allocates, and so all
/// that they point to.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Engine {
namespace {

/// Beyond this, the textures that have gone longest undrawn are dropped until they are needed again.
constexpr std::size_t kTextureBudget = std::size_t{80} << 20;

/// Once glibc has freed one image, it takes blocks of that size from its heaps, one heap for each decoding thread, and
/// keeps them there: 100 MiB in all. Fixed thresholds make it give every image back to the system.
///
/// A rasteriser in software takes a megabyte or two for each frame that it draws and gives it back at the frame's end.
/// Trimmed down to its last 128 KiB whenever 4 MiB lay free at its top, the heap grew again in nearly every frame, and
/// the game's thread met each new page as a fault: in the lobby, 300 of them a frame. A heap now keeps one large block
/// at its top, and is trimmed only once four lie free there.
void returnFreedImagesToSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
    mallopt(M_TOP_PAD, kLargeBlock);
#endif
}

/// A rasteriser in software shares each frame among as many threads as the machine has cores, and the more threads
/// share a frame, the more processor time it takes. The frames of this game are small, and most change only in part:
/// on 15 cores, a thread for each cost the screens at rest a fifth to a quarter more than four threads, and four cost
/// the title an eighth more than three, and the lobby a tenth more while another program kept the machine busy. One
/// or two threads cost less still, but leave the busiest frames of play, drawn whole, too long for 60 frames a second.
/// A count that the player has set stands.
void shareSoftwareRasterisingAmongFewThreads() {
    constexpr unsigned kMostThreads = 3;
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned threads = cores == 0 ? kMostThreads : std::min(cores, kMostThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

/// The scene is flat and drawn in order, so the window is asked for no depth or stencil buffer: with one, even unused,
/// a rasteriser in software was measured to fill pixels that it need not blend about three times slower.
SDL_Renderer* createRenderer(SDL_Window& window) {
    shareSoftwareRasterisingAmongFewThreads();
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    return SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
}

SDL_BlendMode premultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

glm::u8vec4 premultiplied(glm::u8vec4 color, Blend blend) {
    const auto scaled = [&](int channel) { return (channel * color.a + 127) / 255; };
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == Blend::Additive ? 0 : color.a};
}

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.corner.x, rect.corner.y, rect.size.x, rect.size.y};
}

/// From screen points to the pixels of a viewport, which run from its top left.
Transform pixelsOf(const PixelRect& viewport) {
    const Vec2 scale = Vec2(viewport.size) / screen().size();
    return {{scale.x, 0}, {0, -scale.y}, viewport.corner + glm::ivec2(0, viewport.size.y)};
}

/// Whether the window still holds a frame after it is shown. It does where a rasteriser in software copies each frame
/// into a window of X11; a graphics card may hand over the buffer that it drew in, and another system may too.
bool keepsShownFrame(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
        return false;
    constexpr unsigned kRendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    const std::string_view rasteriser = name ? name : "";
    return rasteriser.starts_with("llvmpipe") || rasteriser.starts_with("softpipe");
}

/// SDL multiplies one format only, whose alpha is where ours is; the order of the colours does not matter.
void premultiply(void* rgba, int width, int height, int pitch) {
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, rgba, pitch, SDL_PIXELFORMAT_ARGB8888, rgba, pitch);
}

/// On a thread of its own: the texture's image as it is uploaded, so that drawing is left only the copy. Null when it
/// cannot be read.
Renderer::ReadImage readImage(const TexturePtr& texture, bool isHalf, bool premultiplies) {
    SdlPtr<SDL_Surface> image = texture->loadImage(isHalf);
    if (!image)
        return {};
    const bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(image->format->format);
    const bool isBorrowed = image->flags & SDL_PREALLOC;
    if (image->format->format != SDL_PIXELFORMAT_RGBA32 || (isBorrowed && premultiplies && hasAlpha))
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (image && premultiplies && hasAlpha)
        premultiply(image->pixels, image->w, image->h, image->pitch);
    if (!image)
        return {};
    Opacity opacity(static_cast<const std::uint8_t*>(image->pixels), image->w, image->h, image->pitch);
    return {std::move(image), std::move(opacity)};
}

} // namespace

Renderer::Renderer(SDL_Window& window) : m_renderer(createRenderer(window)) {
    if (!m_renderer)
        m_renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!m_renderer)
        throw Platform::StartupError(fmt::format("The game cannot draw on this display ({}).", SDL_GetError()));
    m_premultiplies = SDL_SetRenderDrawBlendMode(m_renderer.get(), premultipliedBlendMode()) == 0;
    m_keepsShownFrame = keepsShownFrame(*m_renderer);
    returnFreedImagesToSystem();
}

glm::ivec2 Renderer::outputSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(m_renderer.get(), &size.x, &size.y);
    return size;
}

bool Renderer::present(const PixelRect& viewport, ImageWait wait) {
    if (!prepareScene(viewport, wait))
        return false;
    const Transform toPixels = pixelsOf(viewport);
    uploadPatches();
    const glm::ivec2 size = outputSize();
    const std::span<const PixelRect> changed = m_changes.compare(m_list, toPixels, size, m_contents);
    if (changed.empty() && !m_isShowDue)
        return true;
    // A window whose frame is forgotten, or new, or of a new size, may hold anything: it is cleared whole.
    if (m_keepsShownFrame && !(changed.size() == 1 && changed.front() == PixelRect{.size = size})) {
        drawScene(toPixels, changed);
    } else {
        drawWhole(toPixels);
    }
    SDL_RenderPresent(m_renderer.get());
    m_isShowDue = false;
    return true;
}

void Renderer::drawWhole(const Transform& toPixels) {
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_renderer.get());
    drawScene(toPixels);
}

Pixels Renderer::capture(float pixelsPerPoint) {
    const glm::ivec2 size = glm::max(glm::round(screen().size() * pixelsPerPoint), 1.0f);
    const SdlPtr<SDL_Texture> target(
        SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    Pixels pixels = Pixels::blank(size.x, size.y);
    bool isCaptured = target && SDL_SetRenderTarget(m_renderer.get(), target.get()) == 0;
    if (isCaptured) {
        const PixelRect viewport{.size = size};
        prepareScene(viewport, ImageWait::Wait);
        uploadPatches();
        drawWhole(pixelsOf(viewport));
        isCaptured = SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                                          pixels.pitch()) == 0;
        SDL_SetRenderTarget(m_renderer.get(), nullptr);
    }
    if (!isCaptured)
        writeLog(LogRoute::Error, fmt::format("The screen cannot be captured: {}", SDL_GetError()));
    return pixels;
}

bool Renderer::prepareScene(const PixelRect& viewport, ImageWait wait) {
    m_list.gatherScene(float(viewport.size.y) / screen().size().y);
    ++m_frame;
    chooseImageSize(viewport);
    readNewImages();
    if (m_isAwaitingImages || m_scenesSeen != world().scenesLoaded())
        readAhead();
    m_isAwaitingImages = !uploadReadImages(wait);
    return !m_isAwaitingImages;
}

void Renderer::drawScene(const Transform& toPixels) {
    prepareBatches(toPixels);
    for (std::size_t b = 0; b < m_prepared.size(); ++b)
        drawBatch(m_list.batches()[b], m_prepared[b]);
}

/// Each area is cleared and drawn again, and nothing outside it changes.
void Renderer::drawScene(const Transform& toPixels, std::span<const PixelRect> areas) {
    if (!areas.empty())
        prepareBatches(toPixels, areas);
    for (const PixelRect& area : areas) {
        const SDL_Rect clip = toSdl(area);
        SDL_RenderSetClipRect(m_renderer.get(), &clip);
        // Where the scene hides all that lies below it, as a backdrop does, clearing would change nothing.
        if (!m_changes.isCovered(area)) {
            SDL_SetRenderDrawBlendMode(m_renderer.get(), SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
            SDL_RenderFillRect(m_renderer.get(), &clip);
        }
        for (std::size_t b = 0; b < m_prepared.size(); ++b)
            drawBatch(m_list.batches()[b], m_prepared[b], &area);
    }
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
}

void Renderer::uploadPatches() {
    m_contents.clear();
    m_batchUploads.clear();
    for (const DrawList::Batch& batch : m_list.batches()) {
        FrameChanges::Content content{.isPlain = !batch.texture};
        Upload* upload = batch.texture ? &m_uploads[batch.texture] : nullptr;
        m_batchUploads.push_back(upload);
        if (upload) {
            if (upload->handle)
                uploadNewPatches(*batch.texture, *upload);
            content.version = upload->handle ? upload->serial << 32 | upload->patchCount : 1;
            // What is painted on a texture later is not known here.
            content.opacity = upload->handle && upload->patchCount == 0 ? &upload->opacity : nullptr;
        }
        m_contents.push_back(content);
    }
}

void Renderer::chooseImageSize(const PixelRect& viewport) {
    const bool readsHalfSize = float(viewport.size.y) <= screen().size().y;
    if (readsHalfSize == std::exchange(m_readsHalfSize, readsHalfSize))
        return;
    std::erase_if(m_uploads, [](const auto& entry) {
        const TexturePtr texture = entry.first.lock();
        return !texture || texture->hasHalfSize();
    });
}

/// A scene's first frame needs several large images at once, so they are read side by side.
void Renderer::readNewImages() {
    for (const DrawList::Batch& batch : m_list.batches())
        if (batch.texture)
            enlist(batch.texture).lastDrawn = m_frame;
    dropIdleTextures();
}

/// Within the budget only, or what is read ahead would be dropped and read again.
void Renderer::readAhead() {
    m_scenesSeen = world().scenesLoaded();
    if (bytesHeld() < kTextureBudget)
        readAhead(world().root());
}

void Renderer::readAhead(Object& object) {
    for (const Drawable* drawable : object.drawables())
        if (const TexturePtr texture = drawable->texture())
            enlist(texture);
    for (const auto& child : object.children())
        readAhead(*child);
}

Renderer::Upload& Renderer::enlist(const TexturePtr& texture) {
    const auto [entry, isNew] = m_uploads.try_emplace(texture);
    Upload& upload = entry->second;
    if (!isNew)
        return upload;
    const glm::ivec2 size = texture->sizeRead(m_readsHalfSize);
    upload.bytes = sizeof(glm::u8vec4) * size.x * size.y;
    if (texture->hasImage())
        upload.reading = std::async(std::launch::async, readImage, texture, m_readsHalfSize, m_premultiplies);
    else
        setUploaded(upload, this->upload(*texture, nullptr));
    return upload;
}

bool Renderer::uploadReadImages(ImageWait wait) {
    bool isComplete = true;
    for (auto& [texture, upload] : m_uploads) {
        if (!upload.reading.valid())
            continue;
        const bool isWanted = upload.lastDrawn == m_frame;
        const bool isRead = upload.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        // The reading holds the last share of a texture that has gone since; without it there is nothing to upload.
        const TexturePtr shared = texture.lock();
        if (!shared)
            continue;
        if (isRead || (isWanted && wait == ImageWait::Wait)) {
            ReadImage read = upload.reading.get();
            upload.opacity = std::move(read.opacity);
            setUploaded(upload, this->upload(*shared, read.image.get()));
        } else
            isComplete = isComplete && !isWanted;
    }
    return isComplete;
}

/// An image that is still being read is kept, since letting it go would wait for the reading.
void Renderer::dropIdleTextures() {
    std::erase_if(m_uploads, [](const auto& entry) { return entry.first.expired(); });
    const auto lastNeeded = [this](const auto& entry) {
        return entry.second.reading.valid() ? m_frame : entry.second.lastDrawn;
    };
    for (std::size_t bytes = bytesHeld(); bytes > kTextureBudget;) {
        const auto idlest = std::ranges::min_element(m_uploads, {}, lastNeeded);
        if (lastNeeded(*idlest) == m_frame)
            return;
        bytes -= idlest->second.bytes;
        m_uploads.erase(idlest);
    }
}

std::size_t Renderer::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [texture, upload] : m_uploads)
        bytes += upload.bytes;
    return bytes;
}

SdlPtr<SDL_Texture> Renderer::upload(const Texture& texture, const SDL_Surface* image) const {
    const glm::ivec2 size = texture.sizeRead(m_readsHalfSize);
    SdlPtr<SDL_Texture> handle(
        SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!handle || (texture.hasImage() && !image)) {
        writeLog(LogRoute::Error, fmt::format("The image \"{}\" cannot be loaded", texture.file().string()));
        return nullptr;
    }
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    if (image)
        SDL_UpdateTexture(handle.get(), nullptr, image->pixels, image->pitch);
    return handle;
}

void Renderer::setUploaded(Upload& upload, SdlPtr<SDL_Texture> handle) {
    upload.handle = std::move(handle);
    upload.serial = ++m_uploadsMade;
}

void Renderer::uploadNewPatches(const Texture& texture, Upload& upload) {
    for (const Texture::Patch& patch : texture.patches().subspan(upload.patchCount))
        write(*upload.handle, patch.area.corner, patch.pixels());
    upload.patchCount = texture.patches().size();
}

void Renderer::write(SDL_Texture& handle, glm::ivec2 corner, Pixels pixels) const {
    if (m_premultiplies)
        premultiply(pixels.rgba.data(), pixels.width, pixels.height, pixels.pitch());
    const SDL_Rect area = toSdl({corner, {pixels.width, pixels.height}});
    SDL_UpdateTexture(&handle, &area, pixels.rgba.data(), pixels.pitch());
}

void Renderer::prepareBatches(const Transform& toPixels, std::span<const PixelRect> areas) {
    const std::span batches = m_list.batches();
    m_prepared.resize(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b)
        prepareBatch(batches[b], m_batchUploads[b], toPixels, areas, m_prepared[b]);
}

void Renderer::prepareBatch(const DrawList::Batch& batch, Upload* upload, const Transform& toPixels,
                            std::span<const PixelRect> areas, PreparedBatch& prepared) {
    prepared.texture = nullptr;
    prepared.vertices.clear();
    prepared.indices.clear();
    prepared.draws.clear();
    prepared.spans.clear();
    if (upload) {
        if (!upload->handle)
            return;
        prepared.texture = upload->handle.get();
        if (upload->patchCount != 0)
            upload = nullptr;
    }
    prepared.vertices = batch.vertices;
    // Only a polygon that reaches an area that is drawn again is worth preparing.
    const auto mayShow = [&](std::span<const int> fan) {
        if (areas.empty())
            return true;
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const int corner : fan) {
            const Vec2 pixel = toPixels(batch.vertices[corner].position);
            bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
        }
        const FrameChanges::PixelSpan span = FrameChanges::spanOf(bounds);
        return std::ranges::any_of(areas, [&](const PixelRect& area) { return span.mayTouch(area); });
    };
    std::vector<int>& fan = m_fan;
    for (std::size_t i = 0; i + 2 < batch.indices.size();) {
        const std::size_t end = batch.polygonEnd(i);
        fan.assign(batch.indices.begin() + std::ptrdiff_t(i), batch.indices.begin() + std::ptrdiff_t(i) + 3);
        for (i += 3; i < end; i += 3)
            fan.push_back(batch.indices[i + 2]);
        if (!mayShow(fan))
            continue;
        if (!upload || !trimClearParts(*upload, fan, prepared))
            for (std::size_t k = 1; k + 1 < fan.size(); ++k)
                prepared.indices.insert(prepared.indices.end(), {fan.front(), fan[k], fan[k + 1]});
    }

    // What covers all below it needs no blending, which spares a rasteriser in software a read of every pixel.
    const Opacity* opacity = upload ? &upload->opacity : nullptr;
    const auto isOpaque = [&](const int* triangle) {
        Rect uv{prepared.vertices[triangle[0]].uv, prepared.vertices[triangle[0]].uv};
        for (int k = 0; k < 3; ++k) {
            const DrawList::PackedVertex& corner = prepared.vertices[triangle[k]];
            if (corner.color.a != 255 || corner.blend != Blend::Normal)
                return false;
            uv = {glm::min(uv.min, corner.uv), glm::max(uv.max, corner.uv)};
        }
        return !batch.texture || (opacity && opacity->isOpaque(uv));
    };
    for (std::size_t i = 0; i + 2 < prepared.indices.size(); i += 3) {
        const int* triangle = &prepared.indices[i];
        prepared.draws.push_back({.mix = isOpaque(triangle)                                      ? Mix::Replace
                                         : prepared.vertices[triangle[0]].blend == Blend::Normal ? Mix::Over
                                                                                                 : Mix::Add});
    }
    for (DrawList::PackedVertex& vertex : prepared.vertices) {
        vertex.position = toPixels(vertex.position);
        if (m_premultiplies)
            vertex.color = premultiplied(vertex.color, std::exchange(vertex.blend, Blend::Normal));
    }
    const Vec2 texels = batch.texture ? Vec2(batch.texture->sizeRead(m_readsHalfSize)) : Vec2(0);
    for (std::size_t i = 0; i + 2 < prepared.indices.size(); i += 3) {
        const int* triangle = &prepared.indices[i];
        if (batch.texture)
            prepared.draws[i / 3].isTexelForPixel = isTexelForPixel(prepared.vertices, triangle, texels);
        prepared.spans.push_back(FrameChanges::spanOf(std::array{prepared.vertices[triangle[0]].position,
                                                                 prepared.vertices[triangle[1]].position,
                                                                 prepared.vertices[triangle[2]].position}));
    }
}

/// Whether the triangle's texels lie one on each pixel, upright, with the centre of each pixel on a texel's centre:
/// its corners in texels are its corners in pixels moved by whole texels. `texels` is the texture's size.
bool Renderer::isTexelForPixel(std::span<const DrawList::PackedVertex> vertices, const int* triangle, Vec2 texels) {
    // Far below the step at which a filter's weights change.
    constexpr float kTolerance = 1.0f / 1024;
    const Vec2 offset = vertices[triangle[0]].uv * texels - vertices[triangle[0]].position;
    if (glm::any(glm::greaterThan(glm::abs(offset - glm::round(offset)), Vec2(kTolerance))))
        return false;
    for (int k = 1; k < 3; ++k) {
        const DrawList::PackedVertex& corner = vertices[triangle[k]];
        if (glm::any(glm::greaterThan(glm::abs(corner.uv * texels - corner.position - offset), Vec2(kTolerance))))
            return false;
    }
    return true;
}

/// Where a picture's texels are wholly clear it adds nothing, but a rasteriser in software still works out every pixel
/// of it. So a large polygon of one colour is cut down to the hull of what is not clear in its part of the texture:
/// the same pixels, fewer of them drawn. Returns false where the polygon is to be drawn as it is.
bool Renderer::trimClearParts(Upload& upload, std::span<const int> fan, PreparedBatch& prepared) {
    const DrawList::PackedVertex first = prepared.vertices[fan.front()];
    Rect uv{first.uv, first.uv};
    for (const int corner : fan) {
        const DrawList::PackedVertex& vertex = prepared.vertices[corner];
        if (vertex.color != first.color || vertex.blend != first.blend)
            return false;
        uv = {glm::min(uv.min, vertex.uv), glm::max(uv.max, vertex.uv)};
    }
    // Small pictures are not worth the look.
    constexpr float kLeastTexels = 4 * Opacity::kBlockTexels;
    const glm::ivec2 texels = upload.opacity.size();
    const glm::ivec4 key(glm::floor(uv.min * Vec2(texels)), glm::ceil(uv.max * Vec2(texels)));
    if (glm::any(glm::lessThan(Vec2(key.z - key.x, key.w - key.y), Vec2(kLeastTexels))))
        return false;
    // From texture coordinates to the points of the screen, if the polygon's corners all follow one map.
    const DrawList::PackedVertex& second = prepared.vertices[fan[1]];
    const DrawList::PackedVertex& third = prepared.vertices[fan[2]];
    const glm::mat2 sides(second.uv - first.uv, third.uv - first.uv);
    if (std::abs(glm::determinant(sides)) < 1e-9f)
        return false;
    const glm::mat2 toPosition =
        glm::mat2(second.position - first.position, third.position - first.position) * glm::inverse(sides);
    const auto positionOf = [&](Vec2 at) { return first.position + toPosition * (at - first.uv); };
    for (const int corner : fan.subspan(3)) {
        const DrawList::PackedVertex& vertex = prepared.vertices[corner];
        if (glm::distance(positionOf(vertex.uv), vertex.position) > 1e-3f)
            return false;
    }

    auto [hull, isNew] = upload.hulls.try_emplace(std::array{key.x, key.y, key.z, key.w});
    if (isNew)
        hull->second = upload.opacity.seenHull(uv);
    std::vector<Vec2>& kept = m_clipped;
    kept.clear();
    for (const int corner : fan)
        kept.push_back(prepared.vertices[corner].uv);
    const float whole = areaOf(kept);
    clipToConvex(kept, hull->second, m_clipScratch);
    // A cut that spares less than a tenth of the polygon is not worth its corners.
    if (kept.size() >= 3 && areaOf(kept) > 0.9f * whole)
        return false;
    const int start = int(prepared.vertices.size());
    for (const Vec2 at : kept)
        prepared.vertices.push_back({positionOf(at), at, first.color, first.blend});
    for (int k = 1; k + 1 < int(kept.size()); ++k)
        prepared.indices.insert(prepared.indices.end(), {start, start + k, start + k + 1});
    return true;
}

void Renderer::drawBatch(const DrawList::Batch& batch, const PreparedBatch& prepared, const PixelRect* area) {
    if (batch.texture && !prepared.texture)
        return;
    m_indices.clear();
    Draw run;
    for (std::size_t i = 0; i + 2 < prepared.indices.size(); i += 3) {
        const int* triangle = &prepared.indices[i];
        if (area && !prepared.spans[i / 3].mayTouch(*area))
            continue;
        const Draw draw = prepared.draws[i / 3];
        if (draw != run && !m_indices.empty()) {
            submit(prepared, run, m_indices);
            m_indices.clear();
        }
        run = draw;
        m_indices.insert(m_indices.end(), triangle, triangle + 3);
    }
    if (!m_indices.empty())
        submit(prepared, run, m_indices);
}

void Renderer::submit(const PreparedBatch& batch, Draw draw, std::span<const int> indices) {
    SDL_Texture* texture = batch.texture;
    const Mix mix = draw.mix;
    const SDL_BlendMode plainMode = mix == Mix::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode mode = mix == Mix::Replace ? SDL_BLENDMODE_NONE
                               : m_premultiplies   ? premultipliedBlendMode()
                                                   : plainMode;
    if (texture) {
        const SDL_ScaleMode filter = draw.isTexelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode current = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(texture, &current);
        if (current != filter) {
            // The driver takes the filter at once, so what is queued with the old one is drawn first.
            SDL_RenderFlush(m_renderer.get());
            SDL_SetTextureScaleMode(texture, filter);
        }
        SDL_SetTextureBlendMode(texture, mode);
    } else
        SDL_SetRenderDrawBlendMode(m_renderer.get(), mode);

    constexpr int kStride = sizeof(DrawList::PackedVertex);
    const DrawList::PackedVertex& first = batch.vertices.front();
    SDL_RenderGeometryRaw(m_renderer.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

} // namespace Engine
