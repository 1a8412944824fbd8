#pragma once

#include "engine/core/Math.h"
#include "engine/text/Text.h"
#include "game/foundation/Glimmerstep.h"

#include <array>
#include <string_view>

namespace Glimmerstep::Kit {

/// The gem colours, each with a role in the interface.
enum class Hue {
    Pink,   ///< Titles, leaving, giving up.
    Orange, ///< Collecting, retrying.
    Yellow, ///< Gold.
    Green,  ///< Playing, buying, agreeing.
    Cyan,   ///< Gauges, adverts, second choices.
    Violet, ///< Badges, menus.
    Grey,   ///< Not available.
};

/// The tones of one hue.
struct Swatch {
    /// Ends the names of the hue's sprites: "btn_pink".
    std::string_view name;
    Color light;
    Color base;
    Color shade;
    Color outline;
};

namespace Palette {
inline constexpr Color Ink = Color::hex(0x1a0836);
inline constexpr Color Night = Color::hex(0x150838);
inline constexpr Color Lavender = Color::hex(0xc9b3f5);
inline constexpr Color Scrim = Color::hex(0x0c0422, 0.78f);

inline constexpr std::array<Swatch, 7> Swatches{{
    {"pink", Color::hex(0xff7aa8), Color::hex(0xff2e74), Color::hex(0xb80f52), Color::hex(0x5c0630)},
    {"orange", Color::hex(0xffab4d), Color::hex(0xff7a1a), Color::hex(0xc4480a), Color::hex(0x632004)},
    {"yellow", Color::hex(0xffee70), Color::hex(0xffd21f), Color::hex(0xe09200), Color::hex(0x6e4000)},
    {"green", Color::hex(0x86f76e), Color::hex(0x2fd657), Color::hex(0x0e9448), Color::hex(0x064526)},
    {"cyan", Color::hex(0x7aeaff), Color::hex(0x1fbfff), Color::hex(0x0f72d9), Color::hex(0x08306e)},
    {"violet", Color::hex(0xd79bff), Color::hex(0xad52ff), Color::hex(0x7324d6), Color::hex(0x330c70)},
    {"grey", Color::hex(0xc3bcdc), Color::hex(0x8f86b3), Color::hex(0x5d5485), Color::hex(0x272046)},
}};
} // namespace Palette

constexpr const Swatch& swatch(Hue hue) {
    return Palette::Swatches[static_cast<std::size_t>(hue)];
}

/// A text style in the game's lettering, with variations that chain: `Style::Caption.left().tinted(Hue::Cyan)`.
struct Lettering : TextStyle {
private:
    // It comes first because clang cannot evaluate a template that is defined after its users.
    template <class T>
    constexpr Lettering with(T TextStyle::*field, T value) const {
        Lettering changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    /// White, with a round outline and a dropped copy of it.
    constexpr explicit Lettering(float points)
        : TextStyle{.size = points, .outline = 0.12f, .outlineColor = Palette::Ink, .drop = 0.08f} {}

    constexpr Lettering left() const { return with(&TextStyle::alignment, Vec2(0, alignment.y)); }
    constexpr Lettering right() const { return with(&TextStyle::alignment, Vec2(1, alignment.y)); }
    constexpr Lettering top() const { return with(&TextStyle::alignment, Vec2(alignment.x, 1)); }
    constexpr Lettering wrapped() const { return with(&TextStyle::wraps, true); }
    constexpr Lettering sized(float points) const { return with(&TextStyle::size, points); }
    constexpr Lettering tinted(Color fill) const { return with(&TextStyle::color, fill); }
    constexpr Lettering tinted(Hue hue) const { return tinted(swatch(hue).light); }
    /// For words that lie on a button or ribbon of that hue.
    constexpr Lettering on(Hue hue) const { return with(&TextStyle::outlineColor, swatch(hue).outline); }
    constexpr Lettering gilded() const {
        return tinted(Color::hex(0xfffbb8)).with(&TextStyle::bottomColor, std::optional(Color::hex(0xffab1f)));
    }
    /// Dark and bare, for white bubbles and badges.
    constexpr Lettering inked() const {
        return tinted(Palette::Ink).with(&TextStyle::outline, 0.0f).with(&TextStyle::drop, 0.0f);
    }
};

/// From large to small. A line needs a box about 1.4 times its size high; in a smaller box it shrinks.
namespace Style {
inline constexpr Lettering Banner = Lettering(72).gilded().on(Hue::Pink); ///< A toast across the screen.
inline constexpr Lettering Huge = Lettering(64);                          ///< The one number that matters.
inline constexpr Lettering Score = Lettering(40).gilded();                ///< Scores and rewards.
inline constexpr Lettering Title = Lettering(38);
inline constexpr Lettering Heading = Lettering(30);                                  ///< Names in rows and cards.
inline constexpr Lettering Body = Lettering(28).wrapped();                           ///< Messages.
inline constexpr Lettering Number = Lettering(27);                                   ///< Counters.
inline constexpr Lettering Gold = Lettering(27).gilded();                            ///< Amounts of gold.
inline constexpr Lettering Speech = Lettering(26).inked().wrapped();                 ///< In a `Panel::Bubble`.
inline constexpr Lettering Label = Lettering(23);                                    ///< Beside or below a control.
inline constexpr Lettering Accent = Lettering(21).tinted(Hue::Cyan);                 ///< Rates and timers.
inline constexpr Lettering Note = Lettering(21).tinted(Palette::Lavender).wrapped(); ///< Descriptions.
inline constexpr Lettering Caption = Lettering(19).tinted(Hue::Violet);              ///< Above a value.
} // namespace Style

} // namespace Glimmerstep::Kit
