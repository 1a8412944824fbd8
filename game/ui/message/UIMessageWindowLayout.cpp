/*
 * Builds one tree that serves all message types. It holds the buttons of each type at once;
 * initialize() activates those that are needed, and layOutFor() then fits the panel to them.
 */
#include "game/data/eString.h"
#include "game/ui/eShellString.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/message/UIMessageWindow.h"

namespace Glimmerstep {

namespace {

constexpr Vec2 kSize{600, 400};
constexpr Vec2 kSizeWithoutButtons{600, 280};
constexpr Vec2 kToastSize{600, 190};

} // namespace

void UIMessageWindow::build(Object& root) {
    using namespace Kit;
    auto& self = root.add<UIMessageWindow>();
    const WindowFrame frame = addWindowFrame(root, eShellString::Notice, kSize, {self, &UIMessageWindow::onClickClose});
    Object& panel = self.useFrame(frame);
    self.m_title = panel.find("Title");
    // Not null, because the frame is given a close handler above.
    self.m_btnClose = frame.close->object();
    self.m_desc = addLabel(panel, "Desc", fromTop(0, 160, 540, 190), Style::Body.sized(29));

    const Handler yes{self, &UIMessageWindow::onClickYes};
    self.m_btnOk = addButton(panel, "Ok", fromBottom(0, 82, 260, 88), Hue::Green, eString::Ok, yes).object;
    // Yes and No share the foot with OK: 240 wide and 134 off centre, they leave a gap of 28
    // between them.
    self.m_btnYes = addButton(panel, "Yes", fromBottom(134, 82, 240, 88), Hue::Green, eShellString::Yes, yes).object;
    self.m_btnNo = addButton(panel, "No", fromBottom(-134, 82, 240, 88), Hue::Pink, eShellString::No,
                             {self, &UIMessageWindow::onClickNo})
                       .object;
}

// OK and Yes/No messages keep the kSize that build() gave the panel.
void UIMessageWindow::layOutFor(eType type) {
    if (type == eType::None) {
        m_window->setSize(kSizeWithoutButtons);
    } else if (type == eType::Toast) {
        m_window->setSize(kToastSize);
        m_title->setActive(false);
        // Without a title the text takes the whole toast less its margins, 540 by 130.
        m_desc->object().stretch(Insets::all(30));
    }
}

} // namespace Glimmerstep
