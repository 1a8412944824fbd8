#pragma once

// Everything a layout file needs. Each `add...` makes a named child of `parent` in a `Box` and returns the parts that
// logic may want to keep:
//
//     void UIGiftWindow::build(Object& root) {
//         using namespace Kit;
//         auto& self = root.add<UIGiftWindow>();
//         Object& panel = addWindowFrame(root, eGiftString::Title, {560, 520}, {self,
//         &UIGiftWindow::onClickClose}).panel; self.m_window = panel; addRays(panel, fromTop(0, 170, 320));
//         self.m_picture = addIcon(panel, "Picture", fromTop(0, 170, 160), "icon_gift");
//         self.m_message = addLabel(panel, "Message", fromTop(0, 310, 480, 90), Style::Body);
//         addButton(panel, "Ok", fromBottom(0, 84, 260, 88), Hue::Green, eString::Ok, {self,
//         &UIGiftWindow::onClickOk});
//     }

#include "game/ui/kit/Box.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Elements.h"
#include "game/ui/kit/Lists.h"
#include "game/ui/kit/Ornaments.h"
#include "game/ui/kit/Theme.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/kit/WindowFrame.h"
