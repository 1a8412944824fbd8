/*
 * Lays out the reward window. build() makes the frame, the lit stage and an empty row, and
 * addItem() later fills that row while the window is being initialized.
 */
#include "game/data/eString.h"
#include "game/ui/WindowCreateData.h"
#include "game/ui/eShellString.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/message/UIAcquireItemMessageWindow.h"

#include <fmt/format.h>

namespace Glimmerstep {

void UIAcquireItemMessageWindow::build(Object& root) {
    using namespace Kit;
    auto& self = root.add<UIAcquireItemMessageWindow>();
    const Handler close{self, &UIAcquireItemMessageWindow::onClickClose};
    Object& panel = self.useFrame(addWindowFrame(root, eShellString::Reward, {600, 570}, close));
    Object& stage = addPanel(panel, "Stage", fromTop(0, 204, 540, 270), Panel::Well);
    // The rays measure 520 but the stage is only 270 high, so a clipping group cuts them off 4
    // points inside its edges.
    addRays(addGroup(stage, "Light").stretch(Insets::all(4)).setClipsChildren(true), at(0, 24, 520), Hue::Violet);
    // Three cells of 166 take 498 of the 530, before any spacing; four would need 664.
    self.m_content = addRow(stage, "Items", sized(530, 220));
    addSparkles(stage, sized(480, 220), 7);
    self.m_desc = addLabel(panel, "Desc", fromTop(0, 386, 530, 76), Style::Body.sized(32));
    addButton(panel, "Ok", fromBottom(0, 82, 260, 88), Hue::Green, eString::Ok, close);
}

void UIAcquireItemMessageWindow::addItem(const AcquireItem& item) {
    using namespace Kit;
    Object& row = addGroup(*m_content, "Item", sized(166, 220));
    bob(addIcon(row, "Icon", fromTop(0, 82, 136), item.spriteName).object());
    addLabel(row, "Count", fromBottom(0, 32, 166, 56), Style::Score, fmt::format("x{0}", item.textCount));
}

} // namespace Glimmerstep
