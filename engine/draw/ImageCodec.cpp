#include "engine/draw/Sdl.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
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

/// Big-endian numbers at a place in the bytes, which the caller has checked are there.
class BigEndian {
public:
    explicit BigEndian(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    int at16(std::size_t at) const { return m_bytes[at] << 8 | m_bytes[at + 1]; }
    std::int64_t at32(std::size_t at) const { return std::int64_t{at16(at)} << 16 | at16(at + 2); }

private:
    std::span<const std::uint8_t> m_bytes;
};

std::optional<glm::ivec2> pngSize(std::span<const std::uint8_t> bytes) {
    // The signature, then the header chunk's length and name.
    constexpr std::array<std::uint8_t, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    if (bytes.size() < kHeightAt + 4 || !std::ranges::equal(bytes.first(kStart.size()), kStart))
        return std::nullopt;
    const BigEndian numbers(bytes);
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
    return glm::ivec2(std::min(numbers.at32(kWidthAt), kLargest), std::min(numbers.at32(kHeightAt), kLargest));
}

/// The start-of-frame markers, which all but three of the sixteen codes from 0xc0 on are.
bool isFrameHeader(std::uint8_t marker) {
    constexpr std::uint8_t kFirst = 0xc0;
    constexpr std::uint8_t kLast = 0xcf;
    constexpr std::array<std::uint8_t, 3> kOthers{0xc4, 0xc8, 0xcc};
    return marker >= kFirst && marker <= kLast && std::ranges::find(kOthers, marker) == kOthers.end();
}

/// Walks the segments up to the frame header, which holds the size.
std::optional<glm::ivec2> jpegSize(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kMarker = 0xff;
    constexpr std::uint8_t kImageStart = 0xd8;
    // From the marker on: its two bytes, the segment's length, the sample precision, the height and the width.
    constexpr std::size_t kLengthAt = 2;
    constexpr std::size_t kHeightAt = 5;
    constexpr std::size_t kWidthAt = 7;
    if (bytes.size() < 2 || bytes[0] != kMarker || bytes[1] != kImageStart)
        return std::nullopt;

    const BigEndian numbers(bytes);
    for (std::size_t at = 2; at + kWidthAt + 2 <= bytes.size() && bytes[at] == kMarker;) {
        const std::uint8_t marker = bytes[at + 1];
        if (isFrameHeader(marker))
            return glm::ivec2(numbers.at16(at + kWidthAt), numbers.at16(at + kHeightAt));
        at += marker == kMarker ? 1 : kLengthAt + numbers.at16(at + kLengthAt);
    }
    return std::nullopt;
}

} // namespace

std::optional<glm::ivec2> declaredImageSize(std::span<const std::uint8_t> bytes) {
    const std::optional<glm::ivec2> png = pngSize(bytes);
    return png ? png : jpegSize(bytes);
}

std::vector<std::uint8_t> encodePng(const Pixels& pixels) {
    startCodecs();
    std::vector<std::uint8_t> bytes;
    const SdlPtr<SDL_Surface> surface = surfaceOver(pixels);
    if (!surface || IMG_SavePNG_RW(surface.get(), streamInto(bytes).get(), 0) != 0)
        return {};
    return bytes;
}

std::optional<Pixels> decodeImage(std::span<const std::uint8_t> bytes) {
    const std::optional<glm::ivec2> size = declaredImageSize(bytes);
    if (!size || glm::any(glm::greaterThan(*size, glm::ivec2(kLargestDecodedSide))))
        return std::nullopt;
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
