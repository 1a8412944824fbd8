#pragma once

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/ui/kit/Box.h"
#include "game/ui/kit/Theme.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Glimmerstep::Kit {

/// What a label says: a row of the String table, named by any enumerator, or a text as it stands.
struct Words {
    Words() = default;
    Words(std::string literal) : text(std::move(literal)) {}
    Words(const char* literal) : text(literal) {}
    template <class Id, class = std::enable_if_t<std::is_enum_v<Id>>>
    Words(Id id) : text(translate(static_cast<int>(id))) {}

    std::string text;

private:
    static std::string translate(int stringId);
};

Text& addLabel(Object& parent, std::string name, const Box& box, const TextStyle& style, Words words = {});

/// A sprite stretched over the box. With no sprite it is a white rectangle until logic gives it one.
Image& addImage(Object& parent, std::string name, const Box& box, std::string_view sprite = {});
/// A sprite fitted into the box without stretching.
Image& addIcon(Object& parent, std::string name, const Box& box, std::string_view sprite = {});

enum class Panel {
    Window,  ///< Neon-edged; its glow lies outside the box.
    Bar,     ///< The bars of the HUD and the lobby.
    Well,    ///< A dark inset that holds a picture, a number or a list.
    Card,    ///< A row or tile.
    CardLit, ///< The chosen or featured one.
    Pill,    ///< Round-ended at any height.
    Bubble,  ///< White, for `Style::Speech`.
    Band,    ///< A neon-edged strip across the screen, for toasts.
};

/// Returns the object to put the panel's contents in.
Object& addPanel(Object& parent, std::string name, const Box& box, Panel panel);
/// Gives an object that already has its size, such as the root of a list row, a panel as its background.
Image& addBackground(Object& target, Panel panel);
/// A speech bubble whose tail points down, `tailX` from its middle. Returns its text, a child of the bubble.
Text& addSpeechBubble(Object& parent, std::string name, const Box& box, Words words = {}, float tailX = 0);
/// A glossy name plate. Returns its text, a child of the plate.
Text& addRibbon(Object& parent, std::string name, const Box& box, Words words = {}, Hue hue = Hue::Pink);
/// A glowing tube along the edge of the box.
Object& addNeonFrame(Object& parent, std::string name, const Box& box, Hue hue);
/// Dims all of `parent` and keeps presses from what lies behind.
Image& addScrim(Object& parent);

/// Puts `sprite` on `target` with its end caps scaled to the object's height, so that it keeps its shape.
Image& addPlate(Object& target, std::string_view sprite);
/// The name of a sprite that comes in every hue: ("btn_", Pink) gives "btn_pink".
std::string spriteIn(std::string_view family, Hue hue);

} // namespace Glimmerstep::Kit
