/*
 * Builds the gift's objects and fills the three references that the flight relies on.
 */
#include "game/services/ads/AdsMoveObject.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

void AdsMoveObject::build(Object& root) {
    using namespace Kit;
    auto& self = root.stretch().add<AdsMoveObject>();
    self.m_startPos = addGroup(root, "Start", fromLeft(-90, 250, 0));
    self.m_endPos = addGroup(root, "End", fromRight(-90, 350, 0));

    // The button shares its parent with the start and end markers, so the flight can copy their
    // local positions straight onto it.
    const ButtonParts button = addBareButton(root, "AdsMoveBtn", sized(136), {self, &AdsMoveObject::onClick});
    self.m_adsMoveBtn = button.object;

    // The bubble bobs inside the button's face, leaving the button's own position to the flight.
    Object& bubble = addGroup(button.face, "Bubble", sized(124));
    addGlow(bubble, sized(210), Hue::Cyan);
    addIcon(bubble, "Disc", sized(108), "ui_disc").setColor(Palette::Night.withAlpha(0.8f));
    addIcon(bubble, "Ring", sized(140), "neon_ring").setColor(swatch(Hue::Cyan).light);
    sway(addIcon(bubble, "Gift", sized(84), "icon_gift").object(), 9);
    addIcon(bubble, "Video", at(44, -44, 52), "icon_video");
    addSparkles(bubble, sized(150), 3);
    bob(bubble, {0, 14}, 2);
}

} // namespace Glimmerstep
