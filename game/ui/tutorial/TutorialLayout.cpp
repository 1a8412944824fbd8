#include "game/ui/kit/Kit.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace Glimmerstep {

using namespace Kit;

void TutorialClick::build(Object& root) {
    auto& self = root.stretch().add<TutorialClick>();
    self.m_imgNoTouch = addScrim(root);
    // The panel lies over the target too, so that a click on the target itself counts once.
    Object& panel = addGroup(root, "Pointer");
    makeBareButton(panel, {self, &TutorialClick::onClick});
    Object& bubble = addPanel(panel, "Bubble", at(40, 0, 520, 150), Panel::Bubble);
    self.m_desc = addLabel(bubble, "Words", at(34, 2, 410, 124), Style::Speech.sized(29));
    sway(addIcon(bubble, "Bear", fromLeft(-10, 10, 170, 200), "bear_happy").object(), 4);
    self.m_hand = addPointingHand(panel, "Hand");
    self.m_bubble = bubble;
    self.m_objectPanel = panel;
}

// The words go on whichever side of the target has more room.
void TutorialClick::pointAt(const Object& target) {
    constexpr float kAbove = 210;
    constexpr float kBelow = -270;
    m_hand->setPosition(target.worldTransform()(target.rect().centre()));
    const float height = m_hand->localPosition().y;
    m_bubble->setLocalPosition({m_bubble->localPosition().x, height + (height > 0 ? kBelow : kAbove)});
}

// The card lies over the item bar and leaves the board free to look at, and to play on.
void TutorialToast::build(Object& root) {
    auto& self = root.stretch().add<TutorialToast>();
    Object& card = addPanel(root, "Card", fromBottom(0, 204, 680, 184), Panel::Window);
    card.add<PointerTarget>();
    sway(addIcon(card, "Bear", fromLeft(92, 12, 160, 190), "bear_happy").object(), 4);
    self.m_subject = addRibbon(card, "Subject", fromTop(70, 0, 400, 62));
    self.m_desc = addLabel(card, "Words", at(76, -12, 480, 120), Style::Body);
    self.m_objectPanel = card;
    self.m_duration = 4.5f;
}

void registerTutorialTemplates(Templates& templates) {
    templates.add("Tutorial/TutorialClick", TutorialClick::build);
    templates.add("Tutorial/TutorialToast", TutorialToast::build);
}

} // namespace Glimmerstep
