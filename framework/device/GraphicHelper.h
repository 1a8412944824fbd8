#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/core/Zumbrel.h"

/// Colours, sprites made at run time, and screenshots.
namespace Zumbrel::GraphicHelper {

/// "RRGGBB", with or without "0x". Throws std::invalid_argument for anything that is not hexadecimal.
Color hexToColor(std::string_view hex);
std::string colorToHex(Color color);
Color randColor();

/// Between an image's bytes and one colour a pixel, in the same order.
std::vector<Color> colorsOf(const Pixels& texture);
Pixels textureOf(int width, int height, std::span<const Color> colors);

/// Pivoted on its centre. Null without a texture.
SpritePtr textureToSprite(const std::optional<Pixels>& texture);
/// Pivoted on its lower left corner.
SpritePtr colorToSprite(int width, int height, std::span<const Color> colors);

/// Writes the screen as an opaque PNG. A failure is logged.
void captureScreenShot(const std::filesystem::path& fullPathFileName);
/// The same into the player's folder. Returns the file's address.
std::string screenCapture(const std::string& filename);

using ShareFunction = std::function<void(const std::string& path, const std::string& title)>;

// Both capture the screen into the player's folder at the end of the frame, offer the file to a share sheet and then
// call `callback`, if any, whatever came of it.

void shareScreenShotAndroid(Component& host, std::string title, std::string description, std::string filename,
                            Action callback);
void shareScreenShotIos(Component& host, std::string title, std::string description, std::string filename,
                        ShareFunction share, Action callback);

} // namespace Zumbrel::GraphicHelper
