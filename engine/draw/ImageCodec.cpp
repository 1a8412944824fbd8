#include "engine/draw/Sdl.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"

#include <SDL_image.h>

#include <limits>
#include <mutex>

namespace Engine {
namespace {

/// SDL_image starts its codecs on first use, which is not safe while several threads decode.
void startCodecs() {
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

using Stream = std::unique_ptr<SDL_RWops, void (*)(SDL_RWops*)>;

Stream streamInto(std::vector<std::uint8_t>& bytes) {
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& sink = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        sink.insert(sink.end(), first, first + size * count);
        return count;
    };
    return stream;
}

} // namespace

std::vector<std::uint8_t> encodePng(const Pixels& pixels) {
    startCodecs();
    std::vector<std::uint8_t> bytes;
    const SdlPtr<SDL_Surface> surface = surfaceOver(pixels);
    if (!surface || IMG_SavePNG_RW(surface.get(), streamInto(bytes).get(), 0) != 0)
        return {};
    return bytes;
}

std::optional<Pixels> decodeImage(std::span<const std::uint8_t> bytes) {
    const SdlPtr<SDL_Surface> image = decodeSurface(bytes);
    return image ? std::optional(readPixels(*image, {.size = {image->w, image->h}})) : std::nullopt;
}

SdlPtr<SDL_Surface> decodeSurface(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max())
        return nullptr;
    startCodecs();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The library guesses among many more formats, and its reader of SVG leaks on any text that mentions one.
    if (!IMG_isPNG(file.get()) && !IMG_isJPG(file.get()))
        return nullptr;
    SdlPtr<SDL_Surface> image(IMG_Load_RW(file.get(), 0));
    if (image && (image->format->palette || SDL_HasColorKey(image.get())))
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return image;
}

Pixels readPixels(const SDL_Surface& surface, const PixelRect& area) {
    const auto* first = static_cast<const std::uint8_t*>(surface.pixels) + area.corner.y * surface.pitch +
                        area.corner.x * surface.format->BytesPerPixel;
    Pixels pixels = Pixels::blank(area.size.x, area.size.y);
    SDL_ConvertPixels(pixels.width, pixels.height, surface.format->format, first, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.rgba.data(), pixels.pitch());
    return pixels;
}

} // namespace Engine
