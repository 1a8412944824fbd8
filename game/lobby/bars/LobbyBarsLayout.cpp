/*
 * Builds the lobby's bars from the Kit helpers: the top bar, the bottom bar with its club tiles,
 * the gold box and the side drawer. Each builder creates the object, adds the component to it,
 * then fills the component's Ref members with the parts it makes and binds the buttons to its
 * handlers. The components' own code only reads those members, so a builder must have run before
 * `initialize` or `refresh` is called on them. Positions are offsets from the named edge or
 * corner, which makes y negative below a top anchor.
 */
#include "game/club/eClubString.h"
#include "game/foundation/Names.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/lobby/bars/UILobbyBottom.h"
#include "game/lobby/bars/UILobbyClubScrollView.h"
#include "game/lobby/bars/UILobbyGoldBox.h"
#include "game/lobby/bars/UILobbySide.h"
#include "game/lobby/bars/UILobbyTop.h"
#include "game/ui/UIStageWindowGoods.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/shop/eShopString.h"

namespace Glimmerstep {

using namespace Kit;

// The component is added to the bar before the parts, because the handlers bound to the buttons
// need `self` to exist. Both goods counters take the same lobbyTopRefresh signal as their source
// of changes, so one emission reaches gold and stars alike.
UILobbyTop& UILobbyTop::build(Object& parent) {
    Object& bar = addGroup(parent, "Top", kTopBar);
    auto& self = bar.add<UILobbyTop>();
    GameSignals::CountSignal& changes = gameSignals().lobbyTopRefresh;

    self.m_userPhoto =
        addIcon(addPanel(bar, "Player", fromLeft(42, 0, 66), Panel::Card), "Photo", at(0, 2, 52), "icon_avatar");
    self.m_gold =
        UIStageWindowGoods::build(bar, "Gold", kTopGold, eCountType::Gold, {self, &UILobbyTop::onGold}, changes);
    // The star counter gets an empty handler, unlike gold and hearts, so no method of this class
    // answers a press on it.
    self.m_star = UIStageWindowGoods::build(bar, "Stars", kTopStars, eCountType::Star, {}, changes);
    // Hearts use the counter in an unusual way. Its value label becomes m_heartTime, which shows
    // the time until the next heart or, at the limit, the count. The count itself has its own
    // label on top of the icon, written by `checkHeartCharge`.
    const CounterParts hearts = addCounter(bar, "Hearts", kTopHearts, eSprite::IconHeart, {self, &UILobbyTop::onHeart});
    self.m_heartTime = hearts.value;
    self.m_heart = addLabel(hearts.icon.object(), "Count", at(0, 2, 44, 36), Style::Label.on(Hue::Pink));

    addRoundButton(bar, "Options", fromRight(40, 0, 66), Hue::Violet, "icon_gear", {self, &UILobbyTop::onOption});
    addRoundButton(bar, "Tips", fromLeft(42, -84, 64), Hue::Cyan, "icon_help", {self, &UILobbyTop::onTutorial});
    return self;
}

UILobbyBottom& UILobbyBottom::build(Object& parent) {
    constexpr float kRowY = 64;
    constexpr float kMenuSize = 76;
    Object& bar = addBar(parent, 232);
    auto& self = bar.add<UILobbyBottom>();

    // The scroll view component sits on the list's own object and is given the list's content,
    // where its tiles belong. The tiles are 108 high in a list of 124, which leaves 16 units to
    // spare. They are made through UILobbyClubScrollItem::build, so a change of tile size belongs
    // in the template here.
    ScrollRect& list = addHorizontalList(bar, "Clubs", fromBottom(0, 174, 720, 124), 8);
    self.m_lobbyClubScrollView = list.object().add<UILobbyClubScrollView>();
    self.m_lobbyClubScrollView->setContent(list.content());
    self.m_lobbyClubScrollView->addItemTemplate({"ClubTile", {110, 108}, UILobbyClubScrollItem::build});

    const ButtonParts shop = addMenuButton(bar, "Shop", fromBottom(-304, kRowY, kMenuSize), Hue::Pink, "icon_shop",
                                           eShopString::Shop, {self, &UILobbyBottom::onShop});
    shop.object.setTag("TutorialOpenShop");
    self.m_markPointer = addNoticeMark(shop.face);
    addMenuButton(bar, "Statistics", fromBottom(-202, kRowY, kMenuSize), Hue::Violet, "icon_statistics",
                  eClubString::Stats, {self, &UILobbyBottom::onStatistics});
    // The small buttons stand at 202 and 304 on either side of the middle. Play reaches 140 each
    // way and a small button at 202 begins at 202 - 38 = 164, so 24 units stay free between them.
    // Widening Play by more than 48 would make them overlap.
    addShine(addIconButton(bar, "Play", fromBottom(0, kRowY - 6, 280, 100), Hue::Green, "icon_play", eClubString::Play,
                           {self, &UILobbyBottom::onPlay})
                 .face);

    const ButtonParts boost = addMenuButton(bar, "Boost", fromBottom(202, kRowY, kMenuSize), Hue::Orange, "icon_speed",
                                            eClubString::Boost, {self, &UILobbyBottom::onAdsGoldBoost});
    self.m_btnAdsGoldBoost = boost.button;
    // Starts hidden. `setActiveBoostButton` shows it over the boost button whenever that button is
    // disabled.
    Object& coolTime = addPanel(boost.object, "CoolTime", at(0, 4, 84, 34), Panel::Pill).setActive(false);
    self.m_boostCoolTime =
        coolTime.add<UILobbyBoostCoolTime>(addLabel(coolTime, "Time", at(0, 1, 72, 30), Style::Accent));
    addMenuButton(bar, "Share", fromBottom(304, kRowY, kMenuSize), Hue::Cyan, "icon_camera", eClubString::Share,
                  {self, &UILobbyBottom::onShare});
    return self;
}

void UILobbyClubScrollItem::build(Object& root) {
    Object& face = makeBareButton(root).face;
    auto& self = root.add<UILobbyClubScrollItem>();
    addPanel(face, "Card", {.size = root.size()}, Panel::Card);
    // Has the same size as the plain card and differs only in style; `refresh` turns it on for the
    // club on show alone, while the plain card stays active in every tile.
    self.m_onShow = addPanel(face, "OnShow", {.size = root.size()}, Panel::CardLit);
    self.m_itemImg = addIcon(face, "Picture", fromTop(0, 40, 84, 68));
    self.m_lock = addIcon(face, "Lock", fromTop(0, 40, 36), "icon_lock").object();
    self.m_imgClubNumber = addIcon(face, "Number", from(Anchor::TopLeft, 16, -16, 28));
    self.m_textClubName = addLabel(face, "Name", fromBottom(0, 33, 94, 26), Style::Label.sized(17));
    self.m_gauge = addGauge(face, "Gauge", fromBottom(0, 16, 88, 13), Hue::Yellow);
}

UILobbyGoldBox& UILobbyGoldBox::build(Object& parent, Object& wallet) {
    Object& panel = addPanel(parent, "GoldBox", fromTop(0, -56, 696, 106), Panel::Bar);
    auto& self = panel.add<UILobbyGoldBox>();
    // The wallet belongs to the caller. The panel keeps a reference to it as the place where
    // collected coins land.
    self.m_gainEffectTarget = wallet;

    const ButtonParts box =
        addBareButton(panel, "Extend", fromLeft(70, 2, 104, 96), {self, &UILobbyGoldBox::onGoldBox});
    // The box picture doubles as the target handed out by `dancerGainEffectTarget`, so replacing
    // the icon also moves that target.
    self.m_dancerGainEffectTarget = addIcon(box.face, "Box", sized(96), "goldbox1").object();
    addIcon(box.face, "Plus", at(38, -24, 36), "btn_plus");

    self.m_imgClubNumber = addIcon(panel, "Number", fromLeft(158, 24, 32));
    self.m_clubName = addLabel(panel, "Name", fromLeft(330, 24, 296, 38), Style::Label.sized(25).left());
    self.m_slider = addSliderGauge(panel, "Fill", fromLeft(310, -16, 340, 36), Hue::Yellow);
    self.m_textSlider = addLabel(panel, "Amount", fromLeft(310, -15, 320, 32), Style::Label.sized(21));

    const ButtonParts collect = addButton(panel, "Collect", fromRight(108, 2, 184, 76), Hue::Orange,
                                          eClubString::Collect, {self, &UILobbyGoldBox::onCollect});
    // The whole button object is kept, not its face, because `drawAttention` scales it and
    // `onCollect` uses it as the start of the coin effect.
    self.m_btnCollect = collect.object;
    self.m_effectSweep = addShine(collect.face);
    self.m_handPoint = addPointingHand(panel, "Hand", {290, -14});
    return self;
}

UILobbySide& UILobbySide::build(Object& parent) {
    return addGroup(parent, "Side", from(Anchor::TopRight, 0, -108, 0)).add<UILobbySide>();
}

void UILobbySidePanel::build(Object& root, bool canRestore) {
    constexpr float kButtonSize = 64;
    constexpr float kPitch = 70;
    constexpr float kWidth = 180;
    // Two columns hold the six fixed buttons in three rows, so the height is 70 * 3 + 20 = 230.
    // Restore is the seventh button and needs a fourth row, which gives 300. Adding another button
    // means counting the rows again.
    const float height = kPitch * (canRestore ? 4 : 3) + 20;
    auto& self = root.add<UILobbySidePanel>();
    // The two marks are empty objects that hold the drawer's shut and open positions. With a width
    // of 180 they lie at x = 90 and x = -70, a slide of 160 units. Shut, the drawer's left edge is
    // at the root's x = 0; open, its right edge still reaches 20 units past that line.
    self.m_startPos = addGroup(root, "Shut", at(kWidth / 2, -height / 2, 0));
    self.m_endPos = addGroup(root, "Open", at(20 - kWidth / 2, -height / 2, 0));
    self.m_panel = addPanel(root, "Drawer", at(20 - kWidth / 2, -height / 2, kWidth, height), Panel::Bar);
    self.m_panel->add<PointerTarget>();

    // The handle hangs over the drawer's left edge, so it remains within reach when the drawer
    // itself is shut.
    const ButtonParts handle = addBareButton(*self.m_panel, "Handle", from(Anchor::TopLeft, -26, -46, 60, 72),
                                             {self, &UILobbySidePanel::onOpen});
    addPanel(handle.face, "Plate", sized(46, 64), Panel::Card);
    self.m_arrow = addIcon(handle.face, "Arrow", at(0, 2, 30), "arrow_right").object();
    self.m_markPointer = addNoticeMark(handle.face).setAnchor(Anchor::TopLeft);

    // The grid is 20 units narrower than the drawer and shifted left by 10, which keeps the
    // buttons off the strip that stays beyond the edge when the drawer is open. Its gap is 70 - 64
    // = 6.
    Object& grid = addGrid(*self.m_panel, "Buttons", at(-10, 2, kWidth - 20, height), 2, kPitch - kButtonSize);
    // Returns the button's face so that a notice mark can be pinned to it, as the roulette button
    // does; the other calls ignore the result.
    const auto add = [&](const char* name, Hue hue, const char* icon, void (UILobbySidePanel::*handler)()) -> Object& {
        return addRoundButton(grid, name, sized(kButtonSize), hue, icon, {self, handler}).face;
    };
    self.m_markPointerRoulette =
        addNoticeMark(add("Roulette", Hue::Pink, "icon_roulette", &UILobbySidePanel::onRoulette));
    add("MoreGames", Hue::Orange, "icon_moregames", &UILobbySidePanel::onMoreGame);
    add("Leaderboard", Hue::Violet, "icon_leaderboard", &UILobbySidePanel::onLeaderBoard);
    add("Achievements", Hue::Violet, "icon_achievement", &UILobbySidePanel::onAchievement);
    add("NoAds", Hue::Cyan, "icon_noads", &UILobbySidePanel::onNoAds);
    add("StarPack", Hue::Cyan, "pack_star1", &UILobbySidePanel::onPurchaseStar);
    if (canRestore)
        add("Restore", Hue::Green, "icon_cloud_load", &UILobbySidePanel::onRestore);
}

} // namespace Glimmerstep
