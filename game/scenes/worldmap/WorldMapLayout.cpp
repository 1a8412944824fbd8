/*
 * Builds the object trees of the world map: the scene, the bottom bar, the scroll list, its pages,
 * the stage buttons and the friend photos. Each build adds its component, creates the children and
 * stores the references that the class's other methods work with. Table and player data come
 * later, through the initialize methods. The scroll list only registers a template for each look
 * here, and a page is made from one when a map row asks for it by index.
 */
#include "engine/scene/Screen.h"
#include "game/foundation/Names.h"
#include "game/lobby/bars/UILobbySide.h"
#include "game/lobby/bars/UILobbyTop.h"
#include "game/scenes/worldmap/UIWorldMapScene.h"
#include "game/scenes/worldmap/UIWorldMapScrollItem.h"
#include "game/scenes/worldmap/UIWorldMapScrollView.h"
#include "game/scenes/worldmap/UIWorldMapStageButton.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/stage/eStageString.h"

#include <fmt/format.h>

#include <array>

namespace Glimmerstep {

using namespace Kit;

namespace {

// A map row's createIndex picks one of these templates, so it has to lie between 0 and 9. Each
// look also needs its own picture.
constexpr int kLookCount = 10;
constexpr Vec2 kPageSize = Screen::kPortrait;

/// Where the painted road has its stages, from a page's top left corner. Every other page is mirrored.
constexpr std::array<Vec2, 10> kSlots{{{360, 1215},
                                       {520, 1120},
                                       {545, 975},
                                       {400, 880},
                                       {215, 830},
                                       {150, 685},
                                       {290, 580},
                                       {470, 505},
                                       {535, 345},
                                       {395, 165}}};

} // namespace

void UIWorldMapScene::build(Object& root) {
    auto& self = root.add<UIWorldMapScene>();
    Object& map = addGroup(root, "WorldMap");
    map.add<UIWorldMap>();
    self.m_worldMapScrollView = UIWorldMapScrollView::build(map);
    // The bars are added after the map so that they lie over the pages.
    self.m_uiLobbyTop = UILobbyTop::build(root);
    self.m_uiWorldMapBottom = UIWorldMapBottom::build(root);
    self.m_uiLobbySide = UILobbySide::build(root);
}

UIWorldMapBottom& UIWorldMapBottom::build(Object& parent) {
    Object& bar = addBar(parent, 120);
    auto& self = bar.add<UIWorldMapBottom>();
    addIconButton(bar, "Club", fromLeft(136, 0, 240, 88), Hue::Pink, "icon_club", eStageString::Club,
                  {self, &UIWorldMapBottom::onGoClub});
    const ButtonParts items = addIconButton(bar, "Items", fromRight(136, 0, 240, 88), Hue::Cyan, eSprite::IconItems,
                                            eStageString::Items, {self, &UIWorldMapBottom::onOpenItemShop});
    self.m_markPointer = addNoticeMark(items.face);
    return self;
}

UIWorldMapScrollView& UIWorldMapScrollView::build(Object& parent) {
    // It shows past the map's ends too, when they are pulled.
    addGroup(parent, "Night").add<Image>(Color::hex(0x1d0b48));
    ScrollRect& list = addVerticalList(parent, "Map", {.size = kPageSize}, 0);
    auto& self = list.object().add<UIWorldMapScrollView>();
    self.m_scrollRect = list;
    self.setContent(list.content());
    // The look is captured by value, because the page builders run after this loop has ended.
    for (int look = 0; look < kLookCount; ++look)
        self.addItemTemplate({"Page", kPageSize, [look](Object& root) { UIWorldMapScrollItem::build(root, look); }});
    // Keeps the first stage clear of the bar and the banner.
    addGroup(list.content(), "Foot", sized(kPageSize.x, 220));

    // Both signs wait here, switched off, until setLatestSignPos moves them to the slot of the
    // latest stage. If that stage has no button, they stay hidden.
    self.m_latestSignParticle = addGroup(parent, "LatestGlow", sized(0)).setActive(false);
    addRays(*self.m_latestSignParticle, sized(250));
    // The 92 is an offset from the stage's slot, and it still holds after the move because the
    // local placement is kept.
    self.m_latestSignCharacter = addGroup(parent, "LatestSign", at(0, 92, 0)).setActive(false);
    bob(addIcon(*self.m_latestSignCharacter, "Bear", sized(112), "bear_small").object(), {0, 7}, 0.9f);
    return self;
}

void UIWorldMapScrollItem::build(Object& root, int look) {
    auto& self = root.add<UIWorldMapScrollItem>();
    self.m_stageHolder = addGroup(root, "Stages");
    // As a child of the stage holder, the picture is hidden together with the stages. It is added
    // before the slots so that they lie over it, and it has no sprite until setAwake sets one.
    self.m_backdrop = addImage(*self.m_stageHolder, "Backdrop", {.size = kPageSize});
    // Looks count from 0 and pictures from 1, so look 0 takes backdrop_map1 and look 9 takes
    // backdrop_map10.
    self.m_backdropName = fmt::format("backdrop_map{}", look + 1);
    for (const Vec2 slot : kSlots) {
        // Odd looks are the mirrored ones. On a page 720 wide, a slot at 150 would move to 570.
        const float x = look % 2 == 0 ? slot.x : kPageSize.x - slot.x;
        // The table measures down from the top edge while local y points up, hence the minus sign.
        // The UIWorldMapStage component is what the page's initialize searches for.
        addGroup(*self.m_stageHolder, "Slot", from(Anchor::TopLeft, x, -slot.y, 0)).add<UIWorldMapStage>();
    }
}

void UIWorldMapStageButton::build(Object& root) {
    auto& self = root.setSize({96, 96}).add<UIWorldMapStageButton>();
    const ButtonParts parts = makeRoundButton(root, Hue::Pink, "icon_lock", {self, &UIWorldMapStageButton::onClick});
    self.m_stageButton = parts.button;
    // The round button's own icon serves as the lock. It shares the face with the number, and
    // initialize shows one or the other: the text is empty while the stage is locked.
    self.m_lock = parts.icon->object().setScale(0.7f);
    self.m_textStageLevel = addLabel(parts.face, "Number", at(0, 5, 76, 54), Style::Title.on(Hue::Pink));
    Object& stars = addRow(parts.face, "Stars", at(0, -40, 120, 40), -6);
    for (Ref<Object>& star : self.m_imgStars)
        star = addIcon(stars, "Star", sized(40), "star_on").object();
}

void UIWorldMapStageButton::addDancerMarker(std::string_view portrait) {
    // Each call adds another marker, so a button should be initialized only once.
    Object& marker = addGroup(object(), "DancerMarker", at(0, 76, 72));
    addIcon(marker, "Tail", fromBottom(0, -6, 24), "bubble_tail");
    addIcon(addPanel(marker, "Bubble", sized(72), Panel::Bubble), "Dancer", sized(62), portrait);
    bob(marker, {0, 4});
}

void UIWorldMapFriendPhoto::build(Object& root) {
    // The offsets add up to 73 above the button's middle, close to the 76 of the dancer marker.
    // That is why hasRoomForPhoto keeps the two apart.
    Object& frame = addPanel(root.setLocalPosition({0, 15}), "Frame", at(0, 58, 64), Panel::Bubble);
    root.add<UIWorldMapFriendPhoto>().m_photo = addIcon(frame, "Photo", sized(52), "icon_avatar");
}

} // namespace Glimmerstep
