/*
 * Lays out the pause window, with a bear, a note and a Resume button that closes it.
 */
#include "game/data/eString.h"
#include "game/ui/eShellString.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/message/UIPauseMessageWindow.h"

namespace Glimmerstep {

void UIPauseMessageWindow::build(Object& root) {
    using namespace Kit;
    auto& self = root.add<UIPauseMessageWindow>();
    // No handler is passed, so the frame has no close button. The frame also sets the sorting
    // layer of root, which is why the change of layer must follow it.
    Object& panel = self.useFrame(addWindowFrame(root, eString::Pause, {560, 580}));
    // Over the other windows and the tutorials.
    root.setSorting(SortingLayer::Curtain, -1);
    addGlow(panel, fromTop(0, 200, 380));
    bob(addIcon(panel, "Bear", fromTop(0, 200, 220, 260), "bear_happy").object());
    addLabel(panel, "Note", fromTop(0, 384, 490, 80), Style::Body, eShellString::PauseNote);
    addIconButton(panel, "Resume", fromBottom(0, 88, 340, 96), Hue::Green, "icon_play", eShellString::Resume,
                  {self, &UIPauseMessageWindow::onClickClose});
}

} // namespace Glimmerstep
