#pragma once

#include "game/ui/kit/Buttons.h"

namespace Glimmerstep::Kit {

/// The strip at the bottom of the screen that belongs to the advert banner.
inline constexpr float kBannerHeight = 100;
/// The largest panel that keeps its title on the screen and its foot above the banner.
inline constexpr Vec2 kLargestWindow{680, 1080};

struct WindowFrame {
    /// What the open and close tweens scale, and the parent of the contents. Keep those 64 points from its top,
    /// for the title, and 28 from its other edges.
    Object& panel;
    Text& title;
    /// The button "Close". Null when the frame was given no handler for it.
    Button* close;
    Image& scrim;
};

/// Makes `root` a window: it fills its parent in the `Window` sorting layer, with a scrim and, in the middle of the
/// room above the banner, a titled panel of `size`.
WindowFrame addWindowFrame(Object& root, Words title, Vec2 size, Handler onClose = {}, Hue titleHue = Hue::Pink);

} // namespace Glimmerstep::Kit
