/*
 * Puts together the badge, the three buttons at a dancer's feet, the dancer window and its
 * portraits. Each build adds its component to the root and stores the parts that the component's
 * other methods write to later, so a part left unset would be a null reference there. The words
 * that depend on a dancer are not filled in here; those that stay the same, such as captions, are.
 */
#include "game/club/dancers/DancerWidgets.h"
#include "game/club/dancers/UIDancerWindow.h"
#include "game/club/eClubString.h"
#include "game/foundation/Names.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

using namespace Kit;

namespace {

constexpr Vec2 kShortCutSize{172, 62};

// References into the tree under the button's root, valid as long as those objects live. Each
// build copies what it needs into its component.
struct ShortCutParts {
    Object& face;
    Image& icon;
    Text& price;
};

/// Fills a button at a dancer's feet with an icon and one line of words.
ShortCutParts dressShortCut(Object& root, Hue hue, std::string_view icon) {
    Object& face = makeBareButton(root.setSize(kShortCutSize)).face;
    addPlate(face, spriteIn("btn_", hue));
    return {face, addIcon(face, "Icon", fromLeft(30, 3, 38), icon),
            addLabel(face, "Price", at(19, 4, 108, 38), Style::Label.on(hue))};
}

// The group is returned, not the arrow, so that switching it off hides the whole mark while the
// arrow keeps its own bobbing inside.
Object& addUpgradeMark(Object& parent) {
    Object& mark = addGroup(parent, "CanUpgrade", from(Anchor::TopRight, -8, -2, 38));
    bob(addIcon(mark, "Arrow", sized(38), "arrow_up").object(), {0, 4}, 0.8f);
    return mark;
}

// Just the amount is handed back, because the caption stays as it is set here.
Text& addIncome(Object& well, std::string name, float x, eClubString caption, Hue hue) {
    Object& group = addGroup(well, std::move(name), at(x, 0, 220, 90));
    Text& amount = addLabel(group, "Amount", at(0, -14, 220, 42), Style::Number.tinted(hue));
    addLabel(group, "Caption", at(0, 24, 220, 30), Style::Caption, caption);
    return amount;
}

} // namespace

void UIDancerProgress::build(Object& root) {
    auto& self = root.add<UIDancerProgress>();
    self.m_imgProgress = addIcon(root, "Progress", at(0, 8, 88), "neon_ring");
    // The radial fill makes setFillAmount sweep round the ring. It starts at 0, so the ring is
    // empty until onFrame finds work to measure.
    self.m_imgProgress->setFill(Image::Fill::Radial);
    self.m_imgProgress->setFillAmount(0);
    self.m_imgProgress->setColor(swatch(Hue::Yellow).light);
    // The badge shares the ring's offset (0, 8) and is 50 wide against 88, which leaves 19 on each
    // side. Move both together.
    self.m_textlevel = addBadge(root, "Level", at(0, 8, 50), Hue::Violet);
}

void UIDancerShortCutAcceptButton::build(Object& root) {
    const ShortCutParts parts = dressShortCut(root, Hue::Orange, eSprite::IconStar);
    addShine(parts.face);
    auto& self = root.add<UIDancerShortCutAcceptButton>();
    self.m_icon = parts.icon;
    self.m_price = parts.price;
}

void UIDancerShortCutStageLockButton::build(Object& root) {
    const ShortCutParts parts = dressShortCut(root, Hue::Grey, "icon_lock");
    auto& self = root.add<UIDancerShortCutStageLockButton>();
    self.m_icon = parts.icon;
    // Despite its name, m_price holds the line about the required stage on this button.
    self.m_price = parts.price;
}

void UIDancerShortCutUpgradeButton::build(Object& root) {
    const ShortCutParts parts = dressShortCut(root, Hue::Green, eSprite::IconGold);
    auto& self = root.add<UIDancerShortCutUpgradeButton>();
    self.m_icon = parts.icon;
    self.m_price = parts.price;
    self.m_textGoldPerSec = addLabel(root, "Income", fromBottom(0, -2, 170, 28), Style::Accent.sized(19));
    // refresh uses the mark, and for an owned dancer the icon, price and income too, without a
    // null check, so all four must be set here.
    self.m_markUpgrade = addUpgradeMark(parts.face);
}

void UIDancerWindowScrollItem::build(Object& root) {
    const ButtonParts parts = makeBareButton(root);
    auto& self = root.add<UIDancerWindowScrollItem>();
    self.m_button = parts.button;
    // Both panels take the root's size, so the root must have it before this runs. The window's
    // item template gives 128 by 128.
    addPanel(parts.face, "Card", {.size = root.size()}, Panel::Card);
    self.m_imgSelect = addPanel(parts.face, "Selected", {.size = root.size()}, Panel::CardLit);
    self.m_imgSumnail = addIcon(parts.face, "Picture", at(0, 2, 104));
    self.m_lock = addIcon(parts.face, "Lock", sized(48), "icon_lock").object();
    self.m_imgUpgradeCondition = addUpgradeMark(parts.face);
}

void UIDancerWindow::build(Object& root) {
    // The component is added before the frame and the upgrade button, since both bind their
    // handlers to it.
    auto& self = root.add<UIDancerWindow>();
    Object& panel =
        self.useFrame(addWindowFrame(root, eClubString::Dancers, {640, 800}, {self, &UIDancerWindow::onClickClose}));

    addGlow(panel, fromTop(-180, 190, 330));
    addSparkles(panel, fromTop(-180, 190, 240), 4);
    // The glow, the sparkles and the picture share the point (-180, 190) and have to move
    // together.
    self.m_imgSumnail = addIcon(panel, "Picture", fromTop(-180, 190, 220));
    self.m_textSubject = addLabel(panel, "Name", fromTop(120, 112, 330, 60), Style::Title.left());
    self.m_textDescrypt = addLabel(panel, "Story", fromTop(120, 226, 330, 160), Style::Note.sized(24).left().top());

    Object& well = addPanel(panel, "Income", fromTop(0, 376, 580, 104), Panel::Well);
    // The two groups are 220 wide and centred at -160 and 160, so they cover -270 to -50 and 50 to
    // 270. That leaves 100 in the middle for the arrow of 44, inside a well of 580.
    self.m_textCurCollectGold = addIncome(well, "Now", -160, eClubString::IncomeNow, Hue::Cyan);
    addIcon(well, "Arrow", sized(44), "arrow_right");
    self.m_textUpCollectGold = addIncome(well, "Next", 160, eClubString::IncomeNext, Hue::Green);

    addLabel(panel, "UpgradeCaption", fromTop(0, 462, 400, 38), Style::Label, eClubString::Upgrade);
    const ButtonParts upgrade = addPriceButton(panel, "Upgrade", fromTop(0, 530, 340, 88), eSprite::IconGold,
                                               {self, &UIDancerWindow::onUpgrade});
    self.m_btnUpgrade = upgrade.button;
    self.m_textUpgradeGold = upgrade.label;

    // One object is both the scroll view and its content. At 570 wide it has room for at most four
    // whole portraits of 128, as five would need 640.
    Object& row = addRow(addPanel(panel, "Dancers", fromBottom(0, 116, 580, 164), Panel::Well), "Row", sized(570, 150));
    self.m_dancerScrollView = row.add<UIDancerWindowScrollView>();
    self.m_dancerScrollView->setContent(row);
    self.m_dancerScrollView->addItemTemplate({"Portrait", {128, 128}, UIDancerWindowScrollItem::build});
}

} // namespace Glimmerstep
