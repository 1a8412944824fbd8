/*
 * Assembles the controls that show or change a value: gauges, sliders, counters, tabs, badges,
 * toggles and text fields. Proportions are worked out from the box while building, so a control
 * suits boxes of different heights but is not laid out anew when its size changes. Parts with two
 * states start in the quiet one, with gauges empty, tabs unselected, toggles off and notice marks
 * hidden, and the returned parts let logic switch them.
 */
#include "game/ui/kit/Widgets.h"

#include "game/ui/kit/Ornaments.h"

namespace Glimmerstep::Kit {

namespace {

/// Returns the groove of a new track: the room that a full bar takes.
Object& addTrack(Object& parent, std::string name, const Box& box) {
    Object& track = addGroup(parent, std::move(name), box);
    addPlate(track, "gauge_track");
    // The insets keep the fill inside the rim of the track. Both kinds of gauge take their room
    // from here, so they stay alike.
    return track.addChild("Groove").stretch({3, 3, 3, 5});
}

Text& addDiscLabel(Image& disc, const Lettering& lettering, Words words) {
    const Vec2 size = disc.object().size();
    // Only the style of the lettering is used, as its size is replaced by one that follows the
    // disc: a disc 50 wide and 40 high gets 20.8 points in a box 41.2 wide, raised by 1.2.
    return addLabel(disc.object(), "Text", at(0, size.y * 0.03f, size.x - size.y * 0.22f, size.y),
                    lettering.sized(size.y * 0.52f), std::move(words));
}

} // namespace

Image& addGauge(Object& parent, std::string name, const Box& box, Hue hue) {
    Image& fill = addPlate(addTrack(parent, std::move(name), box), spriteIn("gauge_", hue));
    // Stays empty until logic sets an amount.
    fill.setFillAmount(0);
    return fill;
}

Slider& addSliderGauge(Object& parent, std::string name, const Box& box, Hue hue) {
    Object& groove = addTrack(parent, std::move(name), box);
    // Here the fill is an object of its own inside the groove, handed to the slider, where
    // addGauge changes the fill amount of an image instead.
    Object& fill = addGroup(groove, "Fill");
    addPlate(fill, spriteIn("gauge_", hue));
    // The slider sits on the track, the named object with the caller's box, and not on the groove.
    // addSlider relies on this when it adds the knob to the slider's object.
    Slider& slider = groove.parent()->add<Slider>();
    slider.setFill(fill, groove.size().y);
    return slider;
}

Slider& addSlider(Object& parent, std::string name, const Box& box, Hue hue) {
    Slider& slider = addSliderGauge(parent, std::move(name), box, hue);
    // The knob is larger than the track and sticks out above and below: a track 30 high gets a
    // knob of 48.
    slider.setHandle(addIcon(slider.object(), "Knob", sized(box.size.y * 1.6f), "slider_knob").object());
    slider.setInteractable(true);
    return slider;
}

CounterParts addCounter(Object& parent, std::string name, const Box& box, std::string_view icon, Handler onAdd) {
    const float height = box.size.y;
    const float lift = height * 0.04f;
    // Must be read before the handler is moved away below. A handler without an owner means a
    // counter that only displays.
    const bool hasPlus = onAdd.owner != nullptr;
    Object& counter = addGroup(parent, std::move(name), box);
    // With a plus, the contents go under the button's face; otherwise they hang directly on the
    // counter.
    Object& face = hasPlus ? makeBareButton(counter, std::move(onAdd)).face : counter;

    // The pill starts a little way in, so that the icon overlaps its left end.
    addPlate(face.addChild("Pill").stretch({.left = height * 0.3f}), "panel_pill");
    Image& picture = addIcon(face, "Icon", fromLeft(height / 2, lift, height * 1.05f), icon);
    const float left = height * 1.05f;
    const float right = height * (hasPlus ? 0.8f : 0.3f);
    // The value is centred in the room between the icon and the right margin, hence the shift by
    // half their difference. At 200 by 50 with a plus, left is 52.5 and right is 40, which gives a
    // width of 107.5, shifted by 6.25; without a plus, the width is 132.5, shifted by 18.75.
    Text& value = addLabel(face, "Value", at((left - right) / 2, lift, box.size.x - left - right, height * 0.8f),
                           Style::Number.sized(height * 0.45f));
    if (hasPlus)
        addIcon(face, "Plus", fromRight(height * 0.44f, lift, height * 0.72f), "btn_plus");
    // No button is made for a counter without a handler, so callers must allow for its absence.
    return {counter, picture, value, counter.get<Button>()};
}

TabParts addTab(Object& parent, std::string name, const Box& box, Words title, std::string_view icon, Handler onClick) {
    const ButtonParts tab = addBareButton(parent, std::move(name), box, std::move(onClick));
    addPlate(tab.face, "tab_off");
    // Added before the icon and title so that it covers the plain plate but not them.
    Image& selected = addPlate(addGroup(tab.face, "Selected").setActive(false), "tab_on");

    const float width = box.size.x - 18;
    const bool hasIcon = !icon.empty();
    if (hasIcon)
        addIcon(tab.face, "Icon", fromTop(0, box.size.y * 0.33f, box.size.y * 0.5f), icon);
    // Beside an icon the title is a small line at the bottom; alone, it takes nearly the whole tab
    // in larger type.
    Text& text = addLabel(tab.face, "Title", hasIcon ? fromBottom(0, 29, width, 30) : at(0, 3, width, box.size.y - 20),
                          Style::Label.sized(hasIcon ? 20 : 27), std::move(title));
    return {tab.object, tab.button, selected, text, addNoticeMark(tab.face)};
}

Text& addBadge(Object& parent, std::string name, const Box& box, Words words) {
    // A plate can grow wide for long numbers and still keep its round ends.
    Image& disc = addPlate(addGroup(parent, std::move(name), box), "badge_white");
    return addDiscLabel(disc, Style::Number.inked(), std::move(words));
}

Text& addBadge(Object& parent, std::string name, const Box& box, Hue hue, Words words) {
    // An icon keeps its round shape even in a wide box, though the label is still measured from
    // the box.
    Image& disc = addIcon(parent, std::move(name), box, spriteIn("btn_round_", hue));
    return addDiscLabel(disc, Style::Number.on(hue), std::move(words));
}

Object& addNoticeMark(Object& parent, std::string name) {
    Object& mark = addIcon(parent, std::move(name), from(Anchor::TopRight, -12, -10, 38), "mark_notice").object();
    // The motion is attached while building but runs only once logic activates the mark.
    pulse(mark, 0.15f);
    return mark.setActive(false);
}

ToggleParts addToggle(Object& parent, std::string name, const Box& box, Handler onClick) {
    const ButtonParts toggle = addBareButton(parent, std::move(name), box, std::move(onClick));
    // Both pictures fill the same box, so exactly one should be active. A click only calls the
    // handler; nothing here swaps them.
    Object& on = addIcon(toggle.face, "On", {.size = box.size}, "toggle_on").object().setActive(false);
    Object& off = addIcon(toggle.face, "Off", {.size = box.size}, "toggle_off").object();
    return {toggle.object, toggle.button, on, off};
}

InputField& addTextField(Object& parent, std::string name, const Box& box, Words placeholder) {
    Object& field = addGroup(parent, std::move(name), box);
    addPlate(field, "text_field");
    // Text and placeholder share this line, so that typed words begin where the hint stood. A 300
    // by 60 field leaves 270 by 52 for them, with lettering of 25.2 points.
    const Box line{.size = box.size - Vec2(box.size.y * 0.5f, 8)};
    const Lettering lettering = Lettering(box.size.y * 0.42f).left();
    Text& text = addLabel(field, "Text", line, lettering);
    Text& hint = addLabel(field, "Placeholder", line, lettering.tinted(swatch(Hue::Grey).base), std::move(placeholder));
    return field.add<InputField>(text, &hint.object());
}

} // namespace Glimmerstep::Kit
