#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/ui/kit/Buttons.h"

namespace Glimmerstep::Kit {

/// A bar that shows the fill amount of the returned image, a child of the track. It starts empty.
Image& addGauge(Object& parent, std::string name, const Box& box, Hue hue = Hue::Cyan);
/// A bar that shows the slider's value, with a round end.
Slider& addSliderGauge(Object& parent, std::string name, const Box& box, Hue hue = Hue::Cyan);
/// The same with a knob that the player drags.
Slider& addSlider(Object& parent, std::string name, const Box& box, Hue hue = Hue::Cyan);

struct CounterParts {
    Object& object;
    Image& icon;
    Text& value;
    /// On `object`: all of the pill is the button. Null without a handler.
    Button* button;
};

/// A wallet pill, about 60 high, with an icon over its left end. A handler adds a plus sign at the right end.
CounterParts addCounter(Object& parent, std::string name, const Box& box, std::string_view icon, Handler onAdd = {});

/// The strip at the top of the lobby and the world map that holds the wallet, and the places of its gold, stars and
/// hearts. A window that shows an amount puts it on the same place, so that over the dimmed bar one wallet shows.
inline constexpr Box kTopBar = fromTop(0, 50, 720, 100);
inline constexpr float kTopCounterHeight = 58;
inline constexpr Box kTopGold = fromLeft(198, 0, 226, kTopCounterHeight);
inline constexpr Box kTopStars = fromLeft(386, 0, 134, kTopCounterHeight);
inline constexpr Box kTopHearts = fromLeft(550, 0, 178, kTopCounterHeight);

struct TabParts {
    Object& object;
    Button& button;
    /// The lit plate, to be shown while the tab is selected. Its object starts inactive.
    Image& selected;
    Text& title;
    /// A notice mark, inactive at first.
    Object& mark;
};

/// One tab. With an icon, which goes above the title, make it about 100 high; without, about 72.
TabParts addTab(Object& parent, std::string name, const Box& box, Words title, std::string_view icon = {},
                Handler onClick = {});

/// A count on a white disc, about 42 across. Returns the text, a child of the disc.
Text& addBadge(Object& parent, std::string name, const Box& box, Words words = {});
/// A level or rank on a glossy disc. Returns the text, a child of the disc.
Text& addBadge(Object& parent, std::string name, const Box& box, Hue hue, Words words = {});
/// A pulsing "!" on the parent's top right corner. It starts inactive.
Object& addNoticeMark(Object& parent, std::string name = "Mark");

struct ToggleParts {
    Object& object;
    Button& button;
    /// The two pictures, of which logic shows one. It starts off.
    Object& on;
    Object& off;
};

/// A switch, 96 by 54 at its own size.
ToggleParts addToggle(Object& parent, std::string name, const Box& box, Handler onClick = {});

InputField& addTextField(Object& parent, std::string name, const Box& box, Words placeholder = {});

} // namespace Glimmerstep::Kit
