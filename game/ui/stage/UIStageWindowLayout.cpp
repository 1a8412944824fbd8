/*
 * Builds the object trees of the stage window, its parts and the boost shop window, and registers
 * the two windows as templates. Each build function adds its component first, then creates child
 * widgets and stores references to those that later code must change. UIStageWindow::build calls
 * the builders of the stars, gauge, boosts, gold box button and ranking, so their layout follows
 * from the boxes passed down here. The Preparation, BeforePlay, Fail and Clear groups start
 * inactive on the same panel, to be switched on for the state the window is in. Texts, sprites and
 * prices that depend on data are left for the initialize methods.
 */
#include "engine/draw/ParticleSystem.h"
#include "game/foundation/Names.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIStageWindowGoods.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/stage/UIStageWindow.h"
#include "game/ui/stage/UIStageWindowFriend.h"
#include "game/ui/stage/eStageString.h"

#include <fmt/format.h>

namespace Glimmerstep {

using namespace Kit;

namespace {

// The rows and wells below are placed by hand against this width and height, so a change here
// means checking their boxes too.
constexpr Vec2 kPanelSize{620, 800};
/// Below the panel, for whichever of the shortcut, the guide and the ranking shows.
constexpr Box kFooter = fromBottom(0, -84, 620, 124);
// Shared by Start and by the Retry of the Fail layout, so the main button keeps its place when one
// layout replaces the other.
constexpr Box kMainButton = fromBottom(0, 88, 330, 104);

// The burst is built inactive and is fired by activating its object, as onActiveStarEvent and
// coDelayEffect do. Sparks get a speed between half of `speed` and the whole of it: 560 gives 280
// to 560.
Object& addBurst(Object& parent, const char* name, int count, float speed) {
    Object& burst = addGroup(parent, name, sized(0)).setActive(false);
    burst.add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx_spark",
                                                       .burst = count,
                                                       .speed{speed / 2, speed},
                                                       .size{24, 52},
                                                       .drag = 4,
                                                       .colors{swatch(Hue::Yellow).light, Color::white()}});
    return burst;
}

// A layout starts hidden, so a newly built window shows none of its states until one is chosen.
Object& addLayout(Object& panel, const char* name) {
    return addGroup(panel, name).setActive(false);
}

/// Shown with the preparation.
Object& addWallet(Object& root) {
    // Both counters are built on the root, but the object returned is the parent of the heart
    // counter, already switched off. The caller keeps that parent, not the counter itself, as the
    // thing to show and hide.
    UIStageWindowGoods::buildOverTopBar(root, "Gold", eCountType::Gold);
    return UIStageWindowGoods::buildOverTopBar(root, "Heart", eCountType::Heart).object().parent()->setActive(false);
}

} // namespace

// The order of creation matters, because it sets the order of the siblings. Handlers are bound to
// `self`, so the component has to exist before the first button is made.
void UIStageWindow::build(Object& root) {
    auto& self = root.add<UIStageWindow>();
    const WindowFrame frame = addWindowFrame(root, {}, kPanelSize, {self, &UIStageWindow::onClickClose});
    Object& panel = self.useFrame(frame);
    panel.setAnchoredPosition({0, 52});
    self.m_textLevel = frame.title;

    // The rays are created after the frame and would come after its title. Taking over the title's
    // sibling index puts them before it, so that they lie behind. The frame must therefore contain
    // a child named "Title".
    self.m_objBackEffect = addRays(panel, fromTop(0, 150, 520)).setActive(false);
    self.m_objBackEffect->setSiblingIndex(panel.find("Title")->siblingIndex());
    Object& stars = addGroup(panel, "Stars", fromTop(0, 140, 480, 170));
    // Left, middle and right, in that order. The outer two are smaller and lean 14 degrees in
    // opposite directions, and the last one is marked final, which gives it a different sound when
    // it lands.
    self.m_uiStars = {UIStageWindowStar::build(stars, at(-146, -18, 128), 14, false),
                      UIStageWindowStar::build(stars, at(0, 8, 152), 0, false),
                      UIStageWindowStar::build(stars, at(146, -18, 128), -14, true)};
    // Added to the same group after the stars, so the sparkles follow them in sibling order and
    // are shown or hidden with the group.
    self.m_effectStar = addSparkles(stars, sized(440, 150));
    // This hangs on the panel and not on a layout, so switching layouts does not hide it.
    self.m_uiMissionGauge = UIStageWindowMissionGauge::build(panel, fromTop(16, 578, 460, 40));

    Object& preparation = *(self.m_objPreparation = addLayout(panel, "Preparation"));
    // The wallet belongs to the root, outside the panel, so hiding the Preparation layout does not
    // hide it. It has to be switched separately through m_objWallet.
    self.m_objWallet = addWallet(root);
    self.m_textTargetScore = addLabel(preparation, "Target", fromTop(0, 268, 540, 56), Style::Score);
    // The boost slots start without icons or prices; UIStageWinodwBoost::initialize fills them
    // from the row of the stage.
    self.m_stageWindowBoost = UIStageWinodwBoost::build(preparation, fromTop(0, 420, 540, 216));
    addMenuButton(preparation, "ItemShop", fromBottom(-236, 96, 92), Hue::Violet, eSprite::IconItems,
                  eStageString::Items, {self, &UIStageWindow::onOpenItemShop});

    self.m_objBeforePlay = addLayout(panel, "BeforePlay");
    const ButtonParts start = addIconButton(*self.m_objBeforePlay, "Start", kMainButton, Hue::Green, "icon_play",
                                            eStageString::Start, {self, &UIStageWindow::onClickStart});
    // TutorialClick can look its target up by tag and then asks the tagged object itself for a
    // Button. The tag must stay on the button's own object, and a tutorial row that points here
    // must spell it the same way.
    start.object.setTag("TutorialClickStart");
    addShine(start.face);

    Object& fail = *(self.m_objFail = addLayout(panel, "Fail"));
    Object& verdict = addPanel(fail, "Verdict", fromTop(0, 144, 560, 180), Panel::Well);
    addIcon(verdict, "Bear", fromLeft(84, 4, 140, 166), "bear_sad");
    addLabel(verdict, "Words", at(74, 44, 370, 66), Style::Title.sized(48).tinted(Hue::Pink), eStageString::Failed);
    // The gold and heart buttons share the lower line of the verdict: the first is 200 wide around
    // -12 and the second 172 wide around 180, which leaves 6 units between them.
    self.m_btnAdsGold = UIAcquireGoodsButton::add(verdict, "AdsGold", at(-12, -40, 200, 70), eCountType::Gold);
    self.m_btnAdsHeart = UIAcquireGoodsButton::add(verdict, "AdsHeart", at(180, -40, 172, 70), eCountType::Heart);
    addIconButton(fail, "Retry", kMainButton, Hue::Orange, "icon_retry", eStageString::Retry,
                  {self, &UIStageWindow::onRetry});

    Object& clear = *(self.m_objClear = addLayout(panel, "Clear"));
    Object& score = addPanel(clear, "Result", fromTop(0, 340, 500, 160), Panel::Well);
    addLabel(score, "Caption", fromTop(0, 32, 300, 34), Style::Caption.sized(24), eStageString::Score);
    // Shows zero until a result is written through m_textResultScore.
    self.m_textResultScore = addLabel(score, "Score", at(0, -16, 460, 96), Style::Score.sized(68), "0");
    self.m_btnAdsStar = UIAcquireGoodsButton::add(clear, "AdsStar", fromTop(0, 484, 260, 84), eCountType::Star);
    addIconButton(clear, "Retry", fromBottom(-160, 88, 240, 92), Hue::Orange, "icon_retry", eStageString::Retry,
                  {self, &UIStageWindow::onRetry});
    // Next is larger than Retry and has the shine, which marks it as the main choice after a win.
    addShine(addIconButton(clear, "Next", fromBottom(130, 88, 300, 104), Hue::Green, "icon_play", eStageString::Next,
                           {self, &UIStageWindow::onNext})
                 .face);

    // The shortcut, the guide and the ranking occupy the same box, so two of them shown together
    // would overlap. The guide and the ranking are built inactive.
    self.m_btnGoldBoxFull = UIStageWindowGoldBoxFullButton::build(panel, kFooter);
    self.m_infoGuide = addPanel(panel, "Guide", kFooter, Panel::Bubble).setActive(false);
    addIcon(*self.m_infoGuide, "Star", fromLeft(66, 0, 84), eSprite::IconStar);
    addLabel(*self.m_infoGuide, "Words", at(50, 0, 470, 104), Style::Speech, eStageString::StarsBuyDancers);
    self.m_uiFriend = UIStageWindowFriend::build(panel, kFooter);
    // Keeps the group and not the single stars, so one switch covers the sockets, the stars and
    // the sparkles.
    self.m_objStars = stars;
}

// The tree is socket, then "Star" with the component, animator and burst, then the picture. Hiding
// a star that is not won touches the picture alone, so the socket stays visible and the component
// stays on an active object while its delay runs.
UIStageWindowStar& UIStageWindowStar::build(Object& parent, const Box& box, float degrees, bool isFinal) {
    // The moment of impact in seconds. The scale track, the opacity track and the event all use
    // it, so the sound and the sparks stay in step with the landing.
    constexpr float kFall = 0.22f;
    Object& socket = addIcon(parent, "Socket", box, "star_off_large").object().setRotation(degrees);
    Object& root = addGroup(socket, "Star");
    auto& self = root.add<UIStageWindowStar>();
    self.m_isFinal = isFinal;
    Object& star = *(self.m_imgStar = addIcon(root, "Picture", {.size = box.size}, "star_on_large").object());
    self.m_particle = addBurst(root, "Burst", 16, 560);
    self.m_animator = root.add<Animator>();
    self.m_animator->addState("Rest", 0);
    // The picture drops from three times its size to 0.85 at impact, then springs back to 1 at
    // half a second. For the middle star, 152 wide, that is 456, about 129 and then 152. The event
    // may hold `self` by reference because the animator sits on the same object as the component.
    self.m_animator->addState(kActiveStar, 0.5f)
        .track(star, Channel::Scale, {{0, 3}, {kFall, 0.85f, Ease::InQuad}, {0.5f, 1, Ease::OutBack}})
        .track(star, Channel::Opacity, {{0, 0}, {kFall, 1}})
        .event(kFall, [&self] { self.onActiveStarEvent(); });
    return self;
}

// The bar fills the whole root, so a fraction of the bar is the same fraction of the root.
// coDelayEffect depends on this when it uses the fill amount as the anchor of the burst.
UIStageWindowMissionGauge& UIStageWindowMissionGauge::build(Object& parent, const Box& box) {
    Object& root = addGroup(parent, "NextDancer", box);
    auto& self = root.add<UIStageWindowMissionGauge>();
    self.m_imgGauge = addGauge(root, "Gauge", {.size = box.size}, Hue::Pink);
    self.m_text = addLabel(root, "Words", at(0, 1, box.size.x - 70, 34), Style::Label);
    self.m_imgDancer = addIcon(root, "Dancer", fromLeft(-8, 4, 68));
    self.m_effectGauge = addBurst(root, "Burst", 10, 240);
    return self;
}

// The component goes on the button's object, while the visuals go on its face. The description
// stays empty until initialize sets it.
UIStageWindowGoldBoxFullButton& UIStageWindowGoldBoxFullButton::build(Object& parent, const Box& box) {
    const ButtonParts parts = addBareButton(parent, "GoldBoxFull", box);
    auto& self = parts.object.add<UIStageWindowGoldBoxFullButton>();
    addBackground(parts.face, Panel::CardLit);
    pulse(addIcon(parts.face, "Box", fromLeft(74, 2, 112), "goldbox3").object());
    self.m_textDesc = addLabel(parts.face, "Words", at(30, 2, 390, 96), Style::Body);
    bob(addIcon(parts.face, "Arrow", fromRight(44, 0, 52), "arrow_right").object(), {5, 0}, 0.8f);
    return self;
}

// The number of sprite names decides how many slots there are. With three, the tiles of 156 and
// two gaps of 14 take 496 of the 540 units given by the stage window, so a fourth would not fit at
// this size.
UIStageWinodwBoost& UIStageWinodwBoost::build(Object& parent, const Box& box) {
    Object& root = addPanel(parent, "Boosts", box, Panel::Well);
    auto& self = root.add<UIStageWinodwBoost>();
    addLabel(root, "Caption", fromTop(0, 24, 400, 30), Style::Caption.sized(22), eStageString::Boosts);
    Object& row = addRow(root, "Row", at(0, -18, box.size.x, 156), 14);
    // Slots count from 1 for the object names alone; the first button, "Boost1", is entry 0 of
    // m_boostItems, of the sprite names and of the row's boosts.
    for (std::size_t slot = 1; slot <= eSpriteBoostName::Names.size(); ++slot) {
        Object& button = addGroup(row, fmt::format("Boost{}", slot), sized(156));
        UIStageWindowBoostButton::build(button);
        self.m_boostItems.emplace_back(button.get<UIStageWindowBoostButton>());
    }
    return self;
}

void UIStageWindowBoostButton::build(Object& root) {
    auto& self = root.add<UIStageWindowBoostButton>();
    Object& face = makeBareButton(root).face;
    addBackground(face, Panel::Card);
    // This object is the on and off state itself: isEquip reads whether it is active. Do not
    // toggle it for looks, since equipBlock ties it to gold that is held. The tick is its child
    // and appears with it.
    self.m_imgEquipBg = addPanel(face, "Equipped", {.size = root.size()}, Panel::CardLit).setActive(false);
    addIcon(*self.m_imgEquipBg, "Tick", from(Anchor::TopRight, -18, -18, 50), "icon_check");
    self.m_imgIcon = addIcon(face, "Icon", fromTop(0, 58, 96));
    addIcon(face, "Coin", fromBottom(-50, 30, 32), eSprite::IconGold);
    self.m_price = addLabel(face, "Price", fromBottom(18, 30, 100, 36), Style::Gold);
}

// Picture, name and price are blank here and come from the create data in initialize.
void UIBoostShopWindow::build(Object& root) {
    auto& self = root.add<UIBoostShopWindow>();
    Object& panel =
        self.useFrame(addWindowFrame(root, eStageString::Boost, {500, 480}, {self, &UIBoostShopWindow::onClickClose}));
    addRays(panel, fromTop(0, 170, 300));
    self.m_imgBoostBlock = addIcon(panel, "Picture", fromTop(0, 170, 140));
    self.m_textItemName = addLabel(panel, "Name", fromTop(0, 292, 430, 50), Style::Heading);
    const ButtonParts buy = addPriceButton(panel, "Buy", fromBottom(0, 86, 280, 88), eSprite::IconGold,
                                           {self, &UIBoostShopWindow::onClick});
    // The label and the button are both kept, as initialize writes the price on one and disables
    // the other when gold is short.
    self.m_price = buy.label;
    self.m_btnBuy = buy.button;
}

UIStageWindowFriend& UIStageWindowFriend::build(Object& parent, const Box& box) {
    Object& root = addPanel(parent, "Ranking", box, Panel::Bar).setActive(false);
    auto& self = root.add<UIStageWindowFriend>();
    // The list is 12 units lower than its box, so the footer's 124 leaves 112 for rows that are 92
    // high.
    self.m_scrollRect = addHorizontalList(root, "Rows", at(0, 3, box.size.x - 24, box.size.y - 12), 6);
    self.m_friendScrollView = root.add<UIStageWindowFriendScrollView>();
    self.m_friendScrollView->setContent(self.m_scrollRect->content());
    self.m_friendScrollView->addItemTemplate({"Friend", {190, 92}, UIStageWindowFriendScrollItem::build});
    // The offline note and the login button take nearly the same place on the right, so they are
    // meant to take turns. The note starts hidden.
    self.m_textConnectInternet =
        addLabel(root, "GoOnline", fromRight(212, 0, 364, 90), Style::Note, eStageString::GoOnline);
    self.m_textConnectInternet->object().setActive(false);

    const ButtonParts login = addIconButton(root, "Login", fromRight(212, -2, 364, 76), Hue::Cyan, "icon_friend",
                                            eStageString::SignIn, {self, &UIStageWindowFriend::onFaceBookLogin});
    self.m_btnFacebookLogin = login.button;
    // The count is a child of the reward icon, so hiding the icon hides both.
    self.m_objLoginReward = addCornerIcon(login, "Reward", 56, {4, 8}, eSprite::IconHeart).object();
    self.m_textLoginRewardCount = addLabel(*self.m_objLoginReward, "Count", at(0, 2, 50, 32), Style::Label);
    return self;
}

// Builds one reusable row. The avatar is the picture until a photo is set, while rank, name and
// score start without text.
void UIStageWindowFriendScrollItem::build(Object& root) {
    auto& self = root.add<UIStageWindowFriendScrollItem>();
    addBackground(root, Panel::Well);
    self.m_imgPhoto = addIcon(root, "Photo", fromLeft(44, 0, 64), "icon_avatar");
    self.m_textRank = addBadge(root, "Rank", from(Anchor::TopLeft, 18, -16, 34), Hue::Violet);
    self.m_textName = addLabel(root, "Name", fromRight(56, 17, 100, 30), Style::Label.sized(20).left());
    self.m_textScore = addLabel(root, "Score", fromRight(56, -17, 100, 32), Style::Gold.sized(22).left());
}

// The keys come from makeResPath, so a window's path is derived from its eWindow value and is not
// repeated by hand here.
void registerStageWindowTemplates(Templates& templates) {
    templates.add(GameUIManager::makeResPath(eWindow::Stage), UIStageWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::BoostShop), UIBoostShopWindow::build);
}

} // namespace Glimmerstep
