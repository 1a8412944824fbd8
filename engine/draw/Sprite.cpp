/*
 * Reads an index of atlas pages and sprites, and hands out shared sprites by name. Ordinary
 * sprites are built once and held by the library, so their page textures live as long as it does.
 * Backdrops are kept as templates, from which a sprite with a texture of its own is made on demand
 * and shared while in use. Sprites can also be made straight from pixels, and these do not enter
 * the library.
 */
#include "engine/draw/Sprite.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Texture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Engine {
namespace {

using nlohmann::json;

constexpr std::string_view kIndexPath = "Atlas/Sprites";
/// Keeps the filter from reading what lies beside a sprite, which would show as seams between tiles. A backdrop has its
/// page to itself, and the filter stops at a page's edge, so it keeps every texel: drawn a texel to a pixel, its pixels
/// are then its texels.
constexpr float kEdgeInset = 0.5f;

/// The shipped sprites. Atlas pages stay for the whole run; a backdrop is as large as a page, so it stays only
/// while something shows it.
class SpriteLibrary {
public:
    SpriteLibrary() {
        // A missing index is read as empty text, which the parser rejects, so it ends in the log
        // like a malformed one. Sprites entered before an error stay findable; later ones are
        // missing.
        try {
            readIndex(json::parse(resources().readText(kIndexPath).value_or("")));
        } catch (const std::exception& error) {
            writeLog(LogRoute::Error, fmt::format("The sprite index cannot be read: {}", error.what()));
        }
    }

    SpritePtr find(std::string_view name) {
        if (const auto sprite = m_sprites.find(name); sprite != m_sprites.end())
            return sprite->second;
        const auto backdrop = m_backdrops.find(name);
        return backdrop != m_backdrops.end() ? backdrop->second.share() : nullptr;
    }

private:
    struct Backdrop {
        Sprite original;
        std::weak_ptr<const Sprite> inUse;

        // The weak pointer lets callers who overlap share one sprite, and so one upload, without
        // keeping it alive for them.
        SpritePtr share() {
            if (SpritePtr shown = inUse.lock())
                return shown;
            const auto sprite = std::make_shared<Sprite>(original);
            // The copy gives the texture a lifetime of its own. The template's texture is held by
            // the library, so if that were handed out it would not expire when the last user lets
            // go, and the renderer, which knows textures by weak pointers, could not tell that it
            // is out of use.
            sprite->texture = std::make_shared<Texture>(*original.texture);
            inUse = sprite;
            return sprite;
        }
    };

    static TexturePtr readPage(const json& page) {
        const std::string file = page.at("file");
        const std::string half = page.value("half", "");
        const glm::ivec2 size(page.at("width").get<int>(), page.at("height").get<int>());
        // A file that is not found keeps the path from the index, so the failure shows when the
        // image is read and does not stop the rest of the index.
        auto texture =
            std::make_shared<Texture>(resources().find(file).value_or(file), size,
                                      half.empty() ? std::filesystem::path() : resources().find(half).value_or(half));
        if (const auto white = page.find("white"); white != page.end())
            texture->setWhitePixel({white->at(0).get<int>(), white->at(1).get<int>()});
        return texture;
    }

    static Sprite readSprite(const std::string& name, const json& entry, const TexturePtr& page, float scale,
                             float inset) {
        const PixelRect area{{entry.at("x").get<int>(), entry.at("y").get<int>()},
                             {entry.at("width").get<int>(), entry.at("height").get<int>()}};
        const auto pivot = entry.value("pivot", std::array{0.5f, 0.5f});
        const auto border = entry.value("border", std::array<float, 4>{});
        // A sprite's own scale takes precedence over the index's: 64 by 32 pixels at a scale of 2
        // make 32 by 16 points. The inset moves only the texture coordinates, not the size. With
        // an inset of 0.5, an area from 10 to 30 on a page 256 wide is sampled from 10.5 / 256 to
        // 29.5 / 256.
        return {.name = name,
                .size = Vec2(area.size) / entry.value("scale", scale),
                .pivot = {pivot[0], pivot[1]},
                .border = {border[0], border[1], border[2], border[3]},
                .texture = page,
                .uv = page->uvOf(area, inset)};
    }

    void readIndex(const json& index) {
        std::vector<TexturePtr> pages;
        for (const json& page : index.at("pages"))
            pages.push_back(readPage(page));
        for (const auto& [name, entry] : index.at("sprites").items()) {
            // Sprites name their page by its position in the list, so the pages must be read first
            // and keep their order. A number past the end throws and ends the reading.
            const std::size_t page = entry.at("page");
            const bool isBackdrop = index.at("pages").at(page).value("backdrop", false);
            Sprite sprite = readSprite(name, entry, pages.at(page), index.at("scale"), isBackdrop ? 0 : kEdgeInset);
            if (isBackdrop)
                m_backdrops[name].original = std::move(sprite);
            else
                m_sprites[name] = std::make_shared<Sprite>(std::move(sprite));
        }
    }

    // The transparent comparison lets a string view be looked up without building a string.
    std::map<std::string, SpritePtr, std::less<>> m_sprites;
    std::map<std::string, Backdrop, std::less<>> m_backdrops;
};

} // namespace

SpritePtr findSprite(std::string_view name) {
    return Runtime::singleton<SpriteLibrary>().find(name);
}

SpritePtr requireSprite(std::string_view name) {
    SpritePtr sprite = findSprite(name);
    if (!sprite)
        writeLog(LogRoute::Error, fmt::format("There is no sprite called \"{}\"", name));
    return sprite;
}

SpritePtr makeSprite(Pixels pixels) {
    const auto texture = std::make_shared<Texture>(std::move(pixels));
    // With no inset, the coordinates span the whole texture: `min` is {0, 1} and `max` is {1, 0}.
    return std::make_shared<Sprite>(
        Sprite{.size = texture->size(), .texture = texture, .uv = texture->uvOf({.size = texture->size()})});
}

} // namespace Engine
