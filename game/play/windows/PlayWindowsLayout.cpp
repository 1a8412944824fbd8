/*
 * Lays out the window offered when the moves run out and the one that asks whether to give up.
 * Each builder adds the window component first, because the frame and buttons need it for their
 * handlers, and passes the frame through `useFrame` to get the panel that holds the content.
 */
#include "game/play/ePlayString.h"
#include "game/play/windows/UIOutOfMovesWindow.h"
#include "game/play/windows/UIPlayOutWindow.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

using namespace Kit;

void UIOutOfMovesWindow::build(Object& root) {
    auto& self = root.add<UIOutOfMovesWindow>();
    // The title is empty here, and its label is kept in `m_title` so that the window can set it
    // later.
    const WindowFrame frame = addWindowFrame(root, {}, {620, 780}, {self, &UIOutOfMovesWindow::onClickClose});
    Object& panel = self.useFrame(frame);
    self.m_title = frame.title;
    addGlow(panel, fromTop(0, 170, 340));
    sway(addIcon(panel, "Bear", fromTop(0, 166, 190, 224), "bear_sad").object(), 3, 2.4f);
    addLabel(panel, "Caption", fromTop(0, 304, 520, 34), Style::Caption.sized(24), ePlayString::YourGoal);
    // The mission items and the remaining text are laid over each other in this one box.
    const Box goal = fromTop(0, 398, 520, 136);
    self.m_uiPlayMission = UIPlayTopMission::build(panel, goal);
    self.m_desc = addLabel(panel, "Remaining", goal, Style::Body.sized(34));

    const ButtonParts offer =
        addButton(panel, "Continue", fromBottom(0, 216, 540, 124), Hue::Green, {}, {self, &UIOutOfMovesWindow::onAds});
    addIcon(offer.face, "Advert", fromLeft(72, 6, 80), "icon_video");
    // The label is moved right and narrowed to make room for the icon on the left. Its text is
    // left empty and the label kept, so the window can word the offer.
    offer.label->object().place({48, 6}, {390, 90});
    offer.label->setStyle(Style::Body.sized(30).on(Hue::Green));
    self.m_btnAdsMoves = offer.button;
    self.m_textBtnAdsMoves = offer.label;
    addShine(offer.face);
    addButton(panel, "GiveUp", fromBottom(0, 86, 300, 80), Hue::Pink, ePlayString::GiveUp,
              {self, &UIOutOfMovesWindow::onGiveUp});
}

void UIPlayOutWindow::build(Object& root) {
    auto& self = root.add<UIPlayOutWindow>();
    // One handler serves both the frame's close button and "KeepPlaying", so dismissing the window
    // means the same as choosing to play on.
    const Handler stay{self, &UIPlayOutWindow::onClickClose};
    Object& panel = self.useFrame(addWindowFrame(root, ePlayString::AskGiveUp, {600, 520}, stay));
    addGlow(panel, fromTop(0, 160, 300), Hue::Pink);
    pulse(addIcon(panel, "Heart", fromTop(0, 160, 136), "icon_heart_broken").object());
    addLabel(panel, "Message", fromTop(0, 300, 510, 100), Style::Body, ePlayString::GiveUpCostsAHeart);
    addButton(panel, "GiveUp", fromBottom(-138, 86, 256, 88), Hue::Pink, ePlayString::GiveUp,
              {self, &UIPlayOutWindow::onGiveUp});
    addButton(panel, "KeepPlaying", fromBottom(138, 86, 256, 88), Hue::Green, ePlayString::KeepPlaying, stay);
}

} // namespace Glimmerstep
