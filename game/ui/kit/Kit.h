#pragma once

// Everything a layout file needs. Each `add...` makes a named child of `parent` in a `Box` and returns the parts that
// logic may want to keep:
//
//     void UIGift::build(Object& root) {
//         using namespace Kit;
//         auto& self = root.add<UIGift>();
//         Object& panel = self.useFrame(addWindowFrame(root, eGift::Title, {560, 520}, {self, &UIGift::onClickClose}));
//         addRays(panel, fromTop(0, 180, 280));
//         self.m_picture = addIcon(panel, "Picture", fromTop(0, 180, 160), "pack_gold3");
//         self.m_message = addLabel(panel, "Message", fromTop(0, 320, 480, 90), Style::Body);
//         addButton(panel, "Ok", fromBottom(0, 84, 260, 88), Hue::Green, eString::Ok, {self, &UIGift::onClickOk});
//     }

#include "game/ui/kit/Box.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Elements.h"
#include "game/ui/kit/Lists.h"
#include "game/ui/kit/Ornaments.h"
#include "game/ui/kit/Theme.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/kit/WindowFrame.h"
