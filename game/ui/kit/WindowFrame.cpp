#include "game/ui/kit/WindowFrame.h"

namespace Glimmerstep::Kit {

namespace {

constexpr float kTitleHeight = 80;
constexpr float kWidestTitle = 420;
/// What the title leaves free on each side, for the close button.
constexpr float kTitleMargin = 84;
constexpr Box kCloseBox = from(Anchor::TopRight, -24, -20, 78);
/// Centres the panel, with the half of the title that sticks out of it, above the banner.
constexpr Vec2 kPanelOffset{0, (kBannerHeight - kTitleHeight / 2) / 2};

} // namespace

WindowFrame addWindowFrame(Object& root, Words title, Vec2 size, Handler onClose, Hue titleHue) {
    root.stretch().setSorting(SortingLayer::Window);
    Image& scrim = addScrim(root);
    Object& panel = addPanel(root, "Panel", {kPanelOffset, size}, Panel::Window);

    const float titleWidth = std::min(kWidestTitle, size.x - 2 * kTitleMargin);
    Text& titleText = addRibbon(panel, "Title", fromTop(0, 0, titleWidth, kTitleHeight), std::move(title), titleHue);
    Button* close = nullptr;
    if (onClose.owner)
        close = &addPictureButton(panel, "Close", kCloseBox, "btn_close", std::move(onClose)).button;
    return {panel, titleText, close, scrim};
}

} // namespace Glimmerstep::Kit
