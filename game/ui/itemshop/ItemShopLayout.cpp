/*
 * Lays out the item shop: the build functions create the objects and store references to them in
 * the components, and the logic fills in texts, sprites and counts later. UIItemShopWindow::build
 * passes the two row builders on to the scroll view, which uses them as templates.
 */
#include "game/ui/UIStageWindowGoods.h"
#include "game/ui/itemshop/ItemOffers.h"
#include "game/ui/itemshop/UIItemShopWindow.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/shop/eShopString.h"

namespace Glimmerstep {

using namespace Kit;

namespace {

constexpr Vec2 kPackageSize{UIShopScrollItem::kSize.x, 176};

} // namespace

void ItemShopWindowUserItem::build(Object& root) {
    auto& self = root.setSize({116, 96}).add<ItemShopWindowUserItem>();
    addBackground(root, Panel::Well);
    self.m_icon = addIcon(root, "Icon", at(-6, 2, 76));
    // The offset places the badge's middle: 24 left of the corner and 22 above it. At 42 points
    // square it ends 3 points short of the right edge and 1 above the bottom.
    self.m_userItemCount = addBadge(root, "Count", from(Anchor::BottomRight, -24, 22, 42));
}

void UIItemShopWindowScrollItem::build(Object& root) {
    auto& self = root.add<UIItemShopWindowScrollItem>();
    // Has to come first, since the next line already uses m_imgSumnail, which this function does
    // not set itself.
    self.buildRow();
    self.m_imgSumnail->object().setSize(Vec2(100));
    self.m_userItemCount = addBadge(root, "Count", fromLeft(112, -36, 40));
    // The middle is at 274 and the width 264, so the words start at 142, 10 points after the
    // badge, which ends at 132.
    self.m_itemName = addLabel(root, "Name", fromLeft(274, 34, 264, 42), Style::Heading.left());
    self.m_itemDesc = addLabel(root, "Words", fromLeft(274, -20, 264, 66), Style::Note.left());
}

void UIItemShopWindowPackageScrollItem::build(Object& root) {
    auto& self = root.add<UIItemShopWindowPackageScrollItem>();
    self.buildRow(true);
    self.m_itemName = addLabel(root, "Name", fromLeft(274, 54, 264, 44), Style::Heading.gilded().left());
    self.m_itemDesc = addLabel(root, "Words", fromLeft(274, -22, 264, 108), Style::Body.sized(20).left());
}

void UIItemShopWindow::build(Object& root) {
    auto& self = root.add<UIItemShopWindow>();
    Object& panel =
        self.useFrame(addWindowFrame(root, eShopString::ItemShop, {680, 960}, {self, &UIItemShopWindow::onClickClose}));
    self.m_uiWindowGoods = UIStageWindowGoods::buildOverTopBar(root, "Wallet", eCountType::Gold).object();
    self.m_userItemContent = addRow(panel, "Owned", fromTop(0, 114, 624, 96));

    // Reaches from 178 to 930 points below the panel's top. The row of counters above ends at 114
    // + 48 = 162, which leaves a gap of 16.
    Object& well = addPanel(panel, "Well", fromTop(0, 554, 624, 752), Panel::Well);
    self.m_scrollView =
        UIShopScrollView::add<UIItemShopWindowScrollView>(well, "ItemList", UIItemShopWindowScrollItem::build);
    // The rows that addItems() adds with kPackageTemplate use this template, so it is registered
    // here, before initialize() fills the list.
    self.m_scrollView->addItemTemplate({"Package", kPackageSize, UIItemShopWindowPackageScrollItem::build});
}

} // namespace Glimmerstep
