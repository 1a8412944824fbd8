/*
 * Builds the object trees of the play HUD in code and stores the parts that change later in the
 * members of their components. UIPlayScene::build() starts it and calls the build() of the top
 * bar, the combo and the bottom bar, which build their own children in turn. Counters and stars
 * come later, once the stage's data is known, through the same kind of build(). The initialize(),
 * refresh() and play calls elsewhere rely on these members, so building has to come first.
 */
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/data/eString.h"
#include "game/foundation/Names.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/play/ePlayString.h"
#include "game/play/hud/GameBlockGainEvent.h"
#include "game/play/hud/UIPlayScene.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

using namespace Kit;

namespace {

// The top bar, the item description and the bottom bar share this width, which keeps their edges
// in line.
constexpr float kBarWidth = 692;
constexpr float kTopBarHeight = 184;
constexpr float kMissionSpacing = 6;

struct ItemLook {
    const char* name;
    Hue hue;
};
// The rows stand in the order of the eItem values, beginning with 1. An item added to kItems needs
// a row here too, since a row left out would be filled with a null name.
constexpr std::array<ItemLook, kItems.size()> kItemLooks{{{"Hammer", Hue::Cyan},
                                                          {"ChangeColor", Hue::Violet},
                                                          {"Shuffle", Hue::Pink},
                                                          {"ChangeBlock", Hue::Green},
                                                          {"DestroyCross", Hue::Orange}}};

const ItemLook& lookOf(eItem item) {
    // Item 1 reads row 0. A value of 0 would wrap round to a huge index, which at() answers with
    // an exception instead of reading outside the table.
    return kItemLooks.at(std::size_t(item) - 1);
}

Object& addBearPart(Object& parent, const char* sprite, Vec2 joint) {
    return parent.addChild(sprite).setAnchoredPosition(joint).add<SpriteRenderer>(sprite).object();
}

/// The bear leans in from the left edge, claps three times and ducks out again.
Animator& addComboBear(Object& parent) {
    constexpr float kTime = 1.6f;
    Object& bear = addGroup(parent, "Bear", from(Anchor::BottomLeft, 70, 250, 0)).setRotation(-12).setScale(0.9f);
    addBearPart(bear, "bear_body", {0, 0});
    Object& head = addBearPart(bear, "bear_head_cheer", {0, 104});
    Object& left = addBearPart(bear, "bear_arm", {-42, 88});
    // The right arm reuses the left arm's joint under a parent flipped in x, so -42 lands at +42
    // and the same clap curve moves both arms as mirror images.
    Object& right = addBearPart(bear.addChild("Mirror").setScale({-1, 1}), "bear_arm", {-42, 88});
    // The arms reach 50 degrees at 0.35, 0.55 and 0.75 seconds, one peak for each clap. The sound
    // event at 0.33 falls just before the first, so a change of these times has to move it as
    // well.
    const Curve clap{{0.15f, -60}, {0.35f, 50}, {0.45f, -20}, {0.55f, 50}, {0.65f, -20}, {0.75f, 50}, {1, -130}};
    Animator& animator = bear.setActive(false).add<Animator>();
    animator.addState("Cheer", kTime)
        .track(bear, Channel::X, {{0, -220}, {0.3f, 0, Ease::OutBack}, {1.3f, 0}, {kTime, -220, Ease::InBack}})
        .track(head, Channel::Rotation, {{0.2f, 0}, {0.55f, 9}, {0.9f, -7}, {1.3f, 4}})
        .track(left, Channel::Rotation, clap)
        .track(right, Channel::Rotation, clap)
        .event(0.33f, [] { SoundHelper::playEffect(eResource::SEBearClap); })
        .event(kTime, [&bear] { bear.setActive(false); });
    return animator;
}

} // namespace

// Fills the references that UIPlayScene dereferences without a check in initialize() and its
// accessors, so each of them must be set here.
void UIPlayScene::build(Object& root) {
    auto& self = root.add<UIPlayScene>();
    self.m_uiPlayTop = UIPlayTop::build(root);
    self.m_uiCombo = UICombo::build(root);
    self.m_uiPlayBottom = UIPlayBottom::build(root);
    self.m_uiFieldEffectHolder = addGroup(root, "FieldEffects").setTag(eTag::FieldEffectHolder);
    self.m_uiGainEffectHolder = addGroup(root, "Flights");
}

UIPlayTop& UIPlayTop::build(Object& parent) {
    Object& bar = addPanel(parent, "Top", fromTop(0, 152, kBarWidth, kTopBarHeight), Panel::Bar);
    auto& self = bar.add<UIPlayTop>();

    Object& ring = addImage(bar, "Moves", fromLeft(90, 4, 176), "ring_cyan").object();
    self.m_textTurn = addLabel(ring, "Count", at(0, -13, 112, 88), Style::Huge.sized(68));
    // Kept as a component so that showMovesAreLow() can switch the pulse on and off without
    // building it again.
    self.m_lowMovesPulse = pulse(self.m_textTurn->object(), 0.12f, 0.7f);
    addLabel(ring, "Caption", at(0, 34, 92, 28), Style::Accent, ePlayString::Moves);

    self.m_uiPlayTopScore = UIPlayTopScore::build(bar, at(-32, 0, 250, 140));

    addLabel(bar, "MissionCaption", from(Anchor::TopRight, -124, -30, 190, 28), Style::Caption, ePlayString::Mission);
    // The mission counters and the target score share the right end of the bar.
    // UIPlayTop::initialize() shows the score label in score mode only.
    const Box goal = fromRight(124, -14, 216, 112);
    self.m_uiPlayTopMission = UIPlayTopMission::build(bar, goal);
    self.m_textTargetScore = addLabel(bar, "Target", fromRight(124, -10, 170, 100), Style::Heading.sized(36).wrapped());

    self.m_uiItemDesc = UIPlayItemDescription::build(bar);
    self.m_textLevel = addRibbon(bar, "Stage", fromTop(0, -10, 190, 62));
    // The number moves to the right of the ribbon's middle to leave room for the map icon, which
    // hangs on the label's parent and not on the label.
    self.m_textLevel->object().place({22, 2}, {90, 50});
    addIcon(*self.m_textLevel->object().parent(), "Icon", at(-44, 2, 42), "icon_map");
    addRoundButton(bar, "Options", from(Anchor::TopRight, -26, 22, 64), Hue::Violet, "icon_gear",
                   {self, &UIPlayTop::onSetting});
    return self;
}

// Colour and pulse change together in both directions, so a count that rises again, or a cleared
// stage, returns to plain white.
void UIPlayTop::showMovesAreLow(bool areLow) {
    m_textTurn->setColor(areLow ? swatch(Hue::Pink).light : Color::white());
    m_lowMovesPulse->setEnabled(areLow);
}

UIPlayTopScore& UIPlayTopScore::build(Object& parent, const Box& box) {
    Object& root = addGroup(parent, "Score", box);
    auto& self = root.add<UIPlayTopScore>();
    self.m_textPlayScore = addLabel(root, "Points", at(0, 28, box.size.x, 56), Style::Score, "0");
    self.m_imgGauge = addGauge(root, "Gauge", at(0, -32, box.size.x, 32));
    return self;
}

UIPlayTopStar& UIPlayTopStar::build(Object& gauge, float fraction) {
    // The fraction serves as the horizontal anchor, so a star at 0.5 sits in the middle of the
    // gauge whatever its width.
    Object& root = addIcon(gauge, "Star", from({fraction, 0.5f}, 0, 2, 54), "star_off").object();
    auto& self = root.add<UIPlayTopStar>();
    // The lit star with its sparks lies hidden over the dark one, and activeStar() has only to
    // switch this object on.
    Object& lit = addIcon(root, "Lit", sized(58), "star_on").object().setActive(false);
    lit.add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx_spark",
                                                     .burst = 10,
                                                     .speed{120, 260},
                                                     .size{18, 34},
                                                     .drag = 4,
                                                     .colors{swatch(Hue::Yellow).light}});
    lit.add<Animator>().addState("Light", 0.4f).track(lit, Channel::Scale, {{0, 2.2f}, {0.4f, 1, Ease::OutBack}});
    self.m_effectStar = lit;
    return self;
}

UIPlayItemDescription& UIPlayItemDescription::build(Object& parent) {
    // As large as the top bar itself, so that it covers the bar completely while an item is in
    // hand.
    Object& root = addPanel(parent, "ItemDescription", sized(kBarWidth, kTopBarHeight), Panel::Bar).setActive(false);
    auto& self = root.add<UIPlayItemDescription>();
    addGlow(root, fromLeft(100, 0, 190), Hue::Yellow);
    self.m_icon = addIcon(root, "Icon", fromLeft(100, 0, 116));
    self.m_desc = addLabel(root, "Words", fromRight(266, 12, 480, 92), Style::Body);
    addLabel(root, "Hint", from(Anchor::BottomRight, -266, 34, 480, 30), Style::Note, ePlayString::TapItemToCancel);
    return self;
}

UIPlayTopMission& UIPlayTopMission::build(Object& parent, const Box& box) {
    return addRow(parent, "Missions", box, kMissionSpacing).add<UIPlayTopMission>();
}

// Shares the row's width among the counters, but keeps each no wider than 0.76 of its height. In
// the row of 216 by 112, three counters get (216 + 6) / 3 - 6 = 68 each, and with two gaps of 6
// they fill it exactly. Two could have 105 but stop at about 85. No missions counts as one, which
// avoids a division by zero.
Vec2 UIPlayTopMission::itemSize(int itemCount) const {
    constexpr float kWidestAspect = 0.76f;
    const Vec2 room = object().size();
    const float share = (room.x + kMissionSpacing) / float(std::max(itemCount, 1)) - kMissionSpacing;
    return {std::min(share, room.y * kWidestAspect), room.y};
}

UIPlayTopMissionItem& UIPlayTopMissionItem::build(Object& parent, Vec2 size) {
    Object& root = addPanel(parent, "Mission", {.size = size}, Panel::Well);
    auto& self = root.add<UIPlayTopMissionItem>();
    // The count and the tick take the same place, as refresh() shows just one of them at a time.
    const Box foot = fromBottom(0, size.y * 0.21f, size.x - 6, size.y * 0.36f);
    self.m_imgBlock = addIcon(root, "Block", fromTop(0, size.y * 0.35f, size.x * 0.82f));
    self.m_textCount = addLabel(root, "Count", foot, Style::Number.sized(size.y * 0.26f));
    self.m_imgClear = addIcon(root, "Done", foot, "icon_check");
    return self;
}

void UIBlockItemObject::build(Object& root) {
    root.add<UIBlockItemObject>().m_icon = addIcon(root, "Icon", sized(66));
}

UIPlayBottom& UIPlayBottom::build(Object& parent) {
    // The bar stands on its bottom edge, one banner height up. With this pivot
    // UIPlayBottom::noAds() needs only a y of 0 to bring it down to the edge.
    Object& root = addGroup(parent, "Bottom", fromBottom(0, kBannerHeight, kBarWidth, 170)).setPivot(Anchor::Bottom);
    auto& self = root.add<UIPlayBottom>();
    Object& items = addRow(addPanel(root, "Bar", fromTop(0, 72, kBarWidth, 140), Panel::Bar), "Items",
                           at(0, 5, kBarWidth, 104), 28);
    // Each entry of kItems gets a button and a place in the map, which initialize() walks and
    // getItemButton() reads with at().
    for (const eItem item : kItems) {
        Object& button = addGroup(items, lookOf(item).name, sized(104));
        UIPlayItemButton::build(button, item);
        self.m_itemButtons[item] = button.get<UIPlayItemButton>();
    }
    return self;
}

void UIPlayItemButton::build(Object& root, eItem item) {
    auto& self = root.add<UIPlayItemButton>();
    // The hammer only fills the place until initialize() sets the sprite from the item's own row.
    const ButtonParts parts = makeRoundButton(root, lookOf(item).hue, "item_hammer");
    self.m_icon = parts.icon;
    self.m_icon->object().setSize(Vec2(78));
    // The badge shows what is left for this stage, while the stock pill below shows what the
    // player owns in all.
    self.m_textRemainCount = addBadge(parts.face, "Remaining", at(38, -34, 42));
    self.m_imgAds = addIcon(parts.face, "Advert", at(38, 36, 42), "icon_video").object();
    Object& stock = addPanel(parts.face, "Stock", at(-28, -43, 58, 26), Panel::Pill);
    addIcon(stock, "Icon", fromLeft(10, 1, 26), "Icon_totalitem");
    self.m_textTotalCount = addLabel(stock, "Count", fromRight(20, 0, 32, 24), Style::Note.sized(17));
}

UICombo& UICombo::build(Object& parent) {
    Object& root = addGroup(parent, "Combo");
    auto& self = root.add<UICombo>();
    // The bear hangs beside the words and not under them, so he can play while the count is
    // hidden.
    self.m_aniComboBear = addComboBear(root);

    Object& words = addGroup(root, "Words", fromTop(0, 272, 0)).setRotation(3).setActive(false);
    addGlow(words, sized(460, 150), Hue::Pink);
    addLabel(words, "Caption", at(-70, 0, 220, 64), Style::Banner.sized(46).right(), eString::ComboCount);
    self.m_textComboCount = addLabel(words, "Count", at(124, 4, 150, 92), Style::Huge.on(Hue::Pink).left());
    self.m_aniComboText = words.add<Animator>();
    self.m_aniComboText->addState(kStart, 0.3f).track(words, Channel::Scale, {{0, 0}, {0.3f, 1, Ease::OutBack}});
    self.m_aniComboText->addState(kGoOn, 0.2f).track(words, Channel::Scale, {{0, 1.3f}, {0.2f, 1, Ease::OutQuad}});
    // The end state switches the words off once they have shrunk to nothing. Until then endCombo()
    // still finds them active.
    self.m_aniComboText->addState(kEnd, 0.3f)
        .track(words, Channel::Scale, {{0, 1}, {0.3f, 0, Ease::InBack}})
        .event(0.3f, [&words] { words.setActive(false); });
    return self;
}

} // namespace Glimmerstep
