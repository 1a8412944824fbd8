#include "framework/device/GraphicHelper.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Screen.h"
#include "framework/core/Console.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/services/Share.h"

#include <charconv>

namespace Zumbrel::GraphicHelper {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChannelCount = 4;
constexpr float kFullChannel = 255;

float toByteRange(float channel) {
    return glm::clamp(channel, 0.0f, 1.0f) * kFullChannel;
}

fs::path inPlayerFolder(const std::string& filename) {
    return platform().folders().persistent / filename;
}

void writeScreen(const fs::path& file) {
    std::optional<Pixels> pixels = screen().capture();
    if (!pixels)
        throw std::runtime_error("There is no display to capture");
    for (std::size_t alpha = kChannelCount - 1; alpha < pixels->rgba.size(); alpha += kChannelCount)
        pixels->rgba[alpha] = UINT8_MAX;

    const std::vector<std::uint8_t> png = encodePng(*pixels);
    if (const auto error = Platform::writeFileAtomically(file, {reinterpret_cast<const char*>(png.data()), png.size()}))
        throw std::system_error(error, file.string());
}

void offer(const fs::path& file, const Action& share) {
    std::error_code ignored;
    if (!fs::exists(file, ignored))
        return Console::trace("Not exist screen shopt {0}", file.string());

    Console::trace("share exist file {0}", file.string());
    try {
        share();
    } catch (const std::exception& failure) {
        Console::exception(failure);
    }
}

Routine coShareScreenShotAndroid(Platform::SharedImage image, Action callback) {
    co_await endOfFrame();
    captureScreenShot(image.file);
    offer(image.file, [&] { platform().share().shareImage(image); });
    if (callback)
        callback();
}

Routine coShareScreenShotIos(std::string title, std::string filename, ShareFunction share, Action callback) {
    co_await endOfFrame();
    const std::string address = screenCapture(filename);
    offer(inPlayerFolder(filename), [&] { share(address, title); });
    if (callback)
        callback();
}

} // namespace

Color hexToColor(std::string_view hex) {
    const std::string_view digits = hex.substr(hex.starts_with("0x") || hex.starts_with("0X") ? 2 : 0);
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), rgb, 16);
    if (error != std::errc() || end != digits.end())
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour", hex));
    return Color::hex(rgb);
}

std::string colorToHex(Color color) {
    const auto cut = [](float channel) { return static_cast<int>(toByteRange(channel)); };
    return fmt::format("{:02X}{:02X}{:02X}", cut(color.r), cut(color.g), cut(color.b));
}

Color randColor() {
    Random& random = randomSource();
    return {random.range(0.0f, 1.0f), random.range(0.0f, 1.0f), random.range(0.0f, 1.0f), 1};
}

std::vector<Color> colorsOf(const Pixels& texture) {
    std::vector<Color> colors(texture.rgba.size() / kChannelCount);
    const std::uint8_t* bytes = texture.rgba.data();
    for (Color& color : colors) {
        color = {bytes[0] / kFullChannel, bytes[1] / kFullChannel, bytes[2] / kFullChannel, bytes[3] / kFullChannel};
        bytes += kChannelCount;
    }
    return colors;
}

Pixels textureOf(int width, int height, std::span<const Color> colors) {
    if (width < 0 || height < 0 || std::ssize(colors) != std::int64_t{width} * height)
        throw std::invalid_argument(fmt::format("{} colours do not fill {} x {}", colors.size(), width, height));
    Pixels texture{width, height};
    texture.rgba.reserve(colors.size() * kChannelCount);
    for (const Color& color : colors) {
        for (const float channel : {color.r, color.g, color.b, color.a})
            texture.rgba.push_back(static_cast<std::uint8_t>(std::lround(toByteRange(channel))));
    }
    return texture;
}

SpritePtr textureToSprite(const std::optional<Pixels>& texture) {
    return texture ? makeSprite(*texture) : nullptr;
}

SpritePtr colorToSprite(int width, int height, std::span<const Color> colors) {
    auto sprite = std::make_shared<Sprite>(*makeSprite(textureOf(width, height, colors)));
    sprite->pivot = Vec2(0);
    return sprite;
}

void captureScreenShot(const fs::path& fullPathFileName) {
    try {
        writeScreen(fullPathFileName);
        Console::trace("Screenshot to: {0}", fullPathFileName.string());
    } catch (const std::exception& failure) {
        // An earlier screenshot must not pass for this one.
        std::error_code ignored;
        fs::remove(fullPathFileName, ignored);
        Console::error("Fail CaptureScreenShot");
        Console::exception(failure);
    }
}

std::string screenCapture(const std::string& filename) {
    const fs::path file = inPlayerFolder(filename);
    captureScreenShot(file);
    std::string address = "file://" + file.string();
    Console::trace("Screenshot location={0}", address);
    return address;
}

void shareScreenShotAndroid(Component& host, std::string title, std::string description, std::string filename,
                            Action callback) {
    Platform::SharedImage image{inPlayerFolder(filename), std::move(title), std::move(description)};
    host.startRoutine(coShareScreenShotAndroid(std::move(image), std::move(callback)));
}

void shareScreenShotIos(Component& host, std::string title, std::string, std::string filename, ShareFunction share,
                        Action callback) {
    host.startRoutine(
        coShareScreenShotIos(std::move(title), std::move(filename), std::move(share), std::move(callback)));
}

} // namespace Zumbrel::GraphicHelper
