/*
 * Builds the look of the shops: the button templates, the rows and the scrolling lists around
 * them. The templates have to be registered before a row asks for a button, since
 * UIShopScrollItem::createButton makes it from a template. A row's builder calls buildRow to make
 * the slot, and the button later stretches to fill it. A UIShopPriceButton keeps its plate and
 * label from dress, for initialize and setActivateButton to change.
 */
#include "engine/scene/Templates.h"
#include "game/data/eString.h"
#include "game/field/effects/EffectLayouts.h"
#include "game/foundation/Names.h"
#include "game/ui/effects/CommonEffect.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/shop/UIShopButtons.h"
#include "game/ui/shop/UIShopScrollItem.h"
#include "game/ui/shop/UIShopScrollView.h"
#include "game/ui/shop/eShopString.h"

namespace Glimmerstep {

using namespace Kit;

namespace {

// The builder holds only a view of the icon's name, so those characters must outlive the
// registered template. PriceButton also decides which create data a row must pass:
// UIShopGoldBuyButton, for one, reads a UIShopGoldBuyButtonCreateData.
template <class PriceButton>
Builder priced(std::string_view currencyIcon) {
    return [currencyIcon](Object& root) { root.stretch().add<PriceButton>().dress(currencyIcon); };
}

// Adds a plain UIButton, not a UIShopPriceButton, so UIShopScrollItem::setActivateButton finds
// nothing to change and the plate stays cyan.
void buildAdsButton(Object& root) {
    const ButtonParts parts = makePriceButton(root.stretch(), "icon_video");
    parts.plate->setSprite(spriteIn("btn_", Hue::Cyan));
    parts.label->setText(Words(eShopString::Free).text);
    root.add<UIButton>();
}

void buildDoneButton(Object& root, Words words) {
    // Stretching comes before the sizes are read: in a slot of 176 by 72 the well becomes 176 by
    // 62 and the label 176 - 68 = 108 wide.
    root.stretch().add<Button>();
    root.add<UIButton>();
    Object& well = addPanel(root, "Face", {.size = root.size() - Vec2(0, 10)}, Panel::Well);
    addIcon(well, "Icon", fromLeft(32, 0, 38), "icon_check");
    addLabel(well, "Label", at(20, 0, root.size().x - 68, 40), Style::Label.tinted(Hue::Green), std::move(words));
}

/// Marks a purchase, above the window that it was made in.
void buildPurchaseEffect(Object& root) {
    constexpr int kAboveWindows = 10;
    Object& effect = CommonEffect::build(root, 1.0f);
    root.setSorting(SortingLayer::Window, kAboveWindows);
    EffectKit::addFlash(effect, "fx_rays", swatch(Hue::Yellow).base, 2.6f, 0.6f);
    EffectKit::addFlash(effect, "fx_ring", Color::white(), 1.9f, 0.4f);
    EffectKit::addSparks(effect, swatch(Hue::Yellow).light, 10, 1.0f);
    EffectKit::addDebris(effect, "fx_confetti", swatch(Hue::Pink).light, swatch(Hue::Cyan).light, 14);
}

} // namespace

void registerShopButtonTemplates(Templates& templates) {
    for (const char* path :
         {"Shop/ShopDecoBuyBtn", "Shop/ShopGoldBoxExtendBtn", "Shop/ShopHeartBuyBtn", "Shop/ShopItemBuyBtn"})
        templates.add(path, priced<UIShopGoldBuyButton>(eSprite::IconGold));
    templates.add("Shop/ShopDancerAccpetBtn", priced<UILobbyShopDancerAcceptButton>(eSprite::IconStar));
    templates.add("Shop/ShopInAppBuyBtn", priced<UIShopInAppBuyButton>({}));
    templates.add("Effect/Eff_ChangeMoneyBox", buildPurchaseEffect);
    templates.add("Shop/ShopAdsBtn", buildAdsButton);
    templates.add("Shop/ShopDancerDoneBtn", [](Object& root) { buildDoneButton(root, eShopString::Hired); });
    templates.add("Shop/ShopDecoSoldOutBtn", [](Object& root) { buildDoneButton(root, eShopString::Owned); });
    templates.add("Shop/ShopGoldBoxFullBtn", [](Object& root) { buildDoneButton(root, eString::Max); });
}

// Has to run before initialize or setActivateButton, which use m_price and m_plate without a null
// check.
void UIShopPriceButton::dress(std::string_view currencyIcon) {
    const ButtonParts parts = makePriceButton(object(), currencyIcon);
    m_plate = parts.plate;
    m_price = parts.label;
    // An amount and its letter belong on one line.
    TextStyle style = m_price->style();
    style.wraps = false;
    m_price->setStyle(style);
}

// In a row 600 wide the picture spans 14 to 130 and the slot 410 to 586. No button is made here,
// so m_btn stays null until createButton runs.
void UIShopScrollItem::buildRow(bool isFeatured) {
    addBackground(object(), isFeatured ? Panel::CardLit : Panel::Card);
    addGlow(object(), fromLeft(72, 2, 150));
    m_imgSumnail = addIcon(object(), "Picture", fromLeft(72, 2, 116));
    m_btnDummy = addGroup(object(), "Slot", fromRight(102, 0, 176, 72));
}

Object& UIShopScrollView::addList(Object& well, std::string name) {
    return addVerticalList(well, std::move(name), {.size = well.size() - Vec2(0, 10)}).object();
}

// Needs the ScrollRect that addList put on this object. The template gets index 0, addRow's
// default, so this must come before initialize adds the rows.
void UIShopScrollView::setUp(Builder buildRow) {
    setContent(object().get<ScrollRect>()->content());
    addItemTemplate({"Row", UIShopScrollItem::kSize, std::move(buildRow)});
}

} // namespace Glimmerstep
