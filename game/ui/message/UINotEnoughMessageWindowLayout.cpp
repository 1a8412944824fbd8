/*
 * Lays out the window for missing goods: a swaying picture, a text and a row of buttons. The
 * picture and text get their contents from initialize(), which also brings up the offer that fits
 * the type.
 */
#include "game/ui/eShellString.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/message/UINotEnoughMessageWindow.h"

namespace Glimmerstep {

void UINotEnoughMessageWindow::build(Object& root) {
    using namespace Kit;
    auto& self = root.add<UINotEnoughMessageWindow>();
    Object& panel = self.useFrame(
        addWindowFrame(root, eShellString::NotEnough, {600, 520}, {self, &UINotEnoughMessageWindow::onClickClose}));
    addGlow(panel, fromTop(0, 156, 300));
    self.m_picture = addIcon(panel, "Picture", fromTop(0, 156, 150));
    sway(self.m_picture->object());
    self.m_desc = addLabel(panel, "Desc", fromTop(0, 304, 530, 116), Style::Body.sized(32));

    // Wide enough for one offer beside Go: 280 + 24 + 220 = 524 of 550.
    Object& buttons = addRow(panel, "Buttons", fromBottom(0, 82, 550, 88), 24);
    const auto addOffer = [&buttons](const char* name, eCountType type, UIAcquireGoodsButton::Price price) {
        UIAcquireGoodsButton& offer = UIAcquireGoodsButton::add(buttons, name, sized(280, 88), type, price);
        // Offers start hidden and are activated only once they have been initialized, so a button
        // without a price or reward is not shown.
        offer.object().setActive(false);
        return &offer;
    };
    using enum UIAcquireGoodsButton::Price;
    self.m_btnAdsGold = addOffer("AdsGold", eCountType::Gold, Advert);
    self.m_btnAdsHeart = addOffer("AdsHeart", eCountType::Heart, Advert);
    self.m_btnBuyStar = addOffer("BuyStar", eCountType::Star, Purchase);
    addButton(buttons, "Go", sized(220, 88), Hue::Green, eShellString::Go, {self, &UINotEnoughMessageWindow::onGo});
}

} // namespace Glimmerstep
