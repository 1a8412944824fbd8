/*
 * Builds the basic visible pieces of the interface: labels, pictures, panels, plates, frames and
 * scrims. A builder makes a named group for the box and puts a Text or an Image on it, and the
 * larger pieces are put together from the smaller ones. A change to addLabel, addImage or addPlate
 * therefore also reaches ribbons and speech bubbles. Nothing is remembered between calls, and
 * sizes are read while building, so an object needs its size before it gets a plate.
 */
#include "game/ui/kit/Elements.h"

#include "engine/input/PointerTarget.h"
#include "game/data/StringHelper.h"

namespace Glimmerstep::Kit {

namespace {

struct PanelArt {
    std::string_view sprite;
    /// How far the picture reaches beyond the panel's edge.
    float glow = 0;
};

PanelArt artOf(Panel panel) {
    switch (panel) {
    case Panel::Window: return {"panel_window", 24};
    case Panel::Bar: return {"panel_bar"};
    case Panel::Well: return {"panel_well"};
    case Panel::Card: return {"panel_card"};
    case Panel::CardLit: return {"panel_card_on"};
    case Panel::Pill: return {"panel_pill"};
    case Panel::Bubble: return {"panel_bubble"};
    case Panel::Band: return {"panel_band", 16};
    }
    // Reached only by a value that is none of the enumerators; it gives no sprite name and no
    // glow.
    return {};
}

} // namespace

// The number of an enumerator is the id of its string, so reordering such an enum changes which
// texts appear.
std::string Words::translate(int stringId) {
    return StringHelper::get(stringId);
}

Text& addLabel(Object& parent, std::string name, const Box& box, const TextStyle& style, Words words) {
    return addGroup(parent, std::move(name), box).add<Text>(std::move(words.text), style);
}

Image& addImage(Object& parent, std::string name, const Box& box, std::string_view sprite) {
    Object& object = addGroup(parent, std::move(name), box);
    return sprite.empty() ? object.add<Image>() : object.add<Image>(sprite);
}

Image& addIcon(Object& parent, std::string name, const Box& box, std::string_view sprite) {
    Image& icon = addImage(parent, std::move(name), box, sprite);
    icon.setPreserveAspect(true);
    return icon;
}

Object& addPanel(Object& parent, std::string name, const Box& box, Panel panel) {
    Object& object = addGroup(parent, std::move(name), box);
    addBackground(object, panel);
    return object;
}

Image& addBackground(Object& target, Panel panel) {
    const PanelArt art = artOf(panel);
    // Negative insets push the picture outward, so the glow takes no room from the contents: a 560
    // by 520 Window, with a glow of 24, gets a picture of 608 by 568.
    Object& background = target.addChild("Background").stretch(Insets::all(-art.glow));
    // The target may already have children, and the background has to lie behind them.
    background.setAsFirstSibling();
    // Only the Pill needs its caps fitted to the height. The stretch above must come first,
    // because addPlate reads the object's size.
    return panel == Panel::Pill ? addPlate(background, art.sprite) : background.add<Image>(art.sprite);
}

Text& addSpeechBubble(Object& parent, std::string name, const Box& box, Words words, float tailX) {
    Object& bubble = addPanel(parent, std::move(name), box, Panel::Bubble);
    addImage(bubble, "Tail", fromBottom(tailX, -6, 48, 36), "bubble_tail");
    return addLabel(bubble, "Text", {{0, 3}, box.size - Vec2(44, 28)}, Style::Speech, std::move(words));
}

Text& addRibbon(Object& parent, std::string name, const Box& box, Words words, Hue hue) {
    Object& ribbon = addGroup(parent, std::move(name), box);
    // Pink has a ribbon sprite of its own; the other hues borrow the button's, such as
    // "btn_green".
    addPlate(ribbon, hue == Hue::Pink ? "ribbon" : spriteIn("btn_", hue));
    const float height = box.size.y;
    // Everything follows the height, which keeps the words off the ends: a 300 by 60 ribbon gets a
    // text box of 264 by 51, raised by 3, with lettering of 28.8 points.
    return addLabel(ribbon, "Text", at(0, height * 0.05f, box.size.x - height * 0.6f, height * 0.85f),
                    Lettering(height * 0.48f).on(hue), std::move(words));
}

Object& addNeonFrame(Object& parent, std::string name, const Box& box, Hue hue) {
    constexpr Insets kGlow = Insets::all(-22);
    Object& frame = addGroup(parent, std::move(name), box);
    // Both layers need the same outset to stay aligned. Only the tube takes the hue; the core
    // keeps the colours of its sprite.
    frame.addChild("Tube").stretch(kGlow).add<Image>("neon_frame").setColor(swatch(hue).base);
    frame.addChild("Core").stretch(kGlow).add<Image>("neon_frame_core");
    return frame;
}

Image& addScrim(Object& parent) {
    Object& scrim = addGroup(parent, "Scrim");
    scrim.add<PointerTarget>();
    return scrim.add<Image>(Palette::Scrim);
}

Image& addPlate(Object& target, std::string_view sprite) {
    Image& plate = target.add<Image>(sprite);
    // The shorter side counts, so a 200 by 48 plate with a sprite 96 high gets a scale of 0.5. It
    // is worked out once: after a later change of size, the caps keep the old scale.
    if (plate.sprite())
        plate.setBorderScale(std::min(target.size().x, target.size().y) / plate.sprite()->size.y);
    return plate;
}

std::string spriteIn(std::string_view family, Hue hue) {
    return std::string(family).append(swatch(hue).name);
}

} // namespace Glimmerstep::Kit
