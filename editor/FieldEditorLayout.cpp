/*
 * Builds the object trees of the stage editor: the scene with its camera and grid, the palette on
 * the left, the controls on the right, and the items that the lists repeat. Each `build` adds its
 * component to the object it is given and stores references to the parts that the component
 * changes later. The scene's build hands over to the UI's, which hands over to the controller's.
 * Contents come afterwards, when the scene is initialized, so these functions only create, place
 * and connect.
 */
#include "editor/FieldEditorScene.h"
#include "editor/FieldEditorStageSerialize.h"
#include "editor/grid/FieldEditorField.h"
#include "editor/panels/ClickArea.h"
#include "editor/panels/UIFieldEditorBlockScrollView.h"
#include "editor/panels/UIFieldEditorLimitBlockScrollView.h"
#include "editor/panels/UIFieldEditorLoadScrollView.h"
#include "editor/panels/UIFieldEditorMissionBlockScrollView.h"
#include "editor/panels/UIFieldEditorScene.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "game/ui/kit/Kit.h"

#include <fmt/format.h>

namespace Glimmerstep::FieldEditor {

using namespace Kit;

namespace {

// The sizes belong to the scene's screen of 1600 by 900. A height of 880 leaves 10 above and
// below, and an inner width of 380 leaves 16 on each side. Two panels, each 10 from its edge,
// leave 1600 - 2 * 422 = 756 between them, which the help, status and banner of up to 730 have to
// fit.
constexpr float kPanelWidth = 412;
constexpr float kPanelHeight = 880;
constexpr float kInnerWidth = 380;
constexpr int kStarCount = 3;

constexpr const char* kMouseHelp =
    "Left: place, turn or count up    Right: remove or count down    Middle: mirror a rail\n"
    "In BgEditorMode, right makes a hole and left fills it    Save before you Play";

// Puts the view on `holder` and tells it to place its items under `content`. The two differ for a
// scrolling list, and are the same object for a plain row such as the missions. The template
// carries the item's name, size and build function.
template <class View>
View& addItemView(Object& holder, Object& content, UIScrollView::ItemTemplate itemTemplate) {
    View& view = holder.add<View>();
    view.setContent(content);
    view.addItemTemplate(std::move(itemTemplate));
    return view;
}

void addCaption(Object& panel, float down, const char* words) {
    addLabel(panel, "Caption", fromTop(0, down, kInnerWidth - 10, 28), Style::Caption.left(), words);
}

// The name serves as both the caption and the object's name. The field's centre lies 42 below the
// caption's, so a caption of 28 and a field of 52 leave 2 between them. Rows 88 apart, as at 322,
// 410 and 498, therefore do not overlap.
InputField& addNamedField(Object& panel, const std::string& name, float x, float down, float width) {
    addLabel(panel, "Caption", fromTop(x, down, width - 10, 28), Style::Caption.left(), name);
    return addTextField(panel, name, fromTop(x, down + 42, width, 52));
}

UIFieldEditorLoadScrollView& addLoadList(Object& screen, UIFieldEditorController& controller) {
    // The list has the window layer, so it lies over the panels and the grid while it is shown.
    Object& root = addGroup(screen, "LoadList").setSorting(SortingLayer::Window);
    root.add<Image>(Palette::Scrim);
    root.add<UIFieldEditorLoadScrollBg>();
    Object& panel = addPanel(root, "Panel", at(0, -14, 1240, 780), Panel::Window);
    panel.add<PointerTarget>();
    addRibbon(panel, "Title", fromTop(0, 0, 360, 68), "Load a stage");
    addPictureButton(panel, "Close", from(Anchor::TopRight, -24, -20, 78), "btn_close",
                     {controller, [&controller] { controller.setActiveLoadScrollView(false); }});
    // Eight files of 140 with gaps of 8 take 1176 of the width of 1190.
    ScrollRect& list = addVerticalList(panel, "Files", at(0, -14, 1190, 700), 8, 8);
    // The view sits on the root and not on the panel, so the reference that is returned stands for
    // the scrim and the panel together.
    return addItemView<UIFieldEditorLoadScrollView>(root, list.content(),
                                                    {"File", {140, 44}, UIFieldEditorLoadScrollItem::build});
}

} // namespace

void FieldEditorScene::build(Object& root) {
    // The landscape size is set before anything is laid out; `Dispose` sets the portrait size
    // again.
    screen().setSize(kScreenSize);
    auto& self = root.add<FieldEditorScene>();
    root.addChild("Camera").add<Camera>(4.8f);
    Object& backdrop = root.addChild("Backdrop").setSorting(SortingLayer::Background).setScale(2.4f).setOpacity(0.5f);
    backdrop.setLocalPosition({0, -2}).add<SpriteRenderer>("backdrop_play1");
    // The field is kept here because the scene's `initialize` and `Dispose` both work through it.
    self.m_field = FieldEditorField::build(root);
    self.m_field->object().setLocalPosition({0, 0.25f});
    self.addUI(UIFieldEditorScene::build);
}

void UIFieldEditorScene::build(Object& root) {
    auto& self = root.add<UIFieldEditorScene>();

    // Positions are centres: half the width plus 10 puts the panel's outer edge 10 from the
    // screen's.
    Object& palette =
        addPanel(root, "Palette", fromLeft(kPanelWidth / 2 + 10, 0, kPanelWidth, kPanelHeight), Panel::Bar);
    addCaption(palette, 34, "Blocks: place floors first, covers last");
    ScrollRect& blocks = addVerticalList(palette, "Blocks", at(0, -14, kInnerWidth + 8, kPanelHeight - 80), 3, 6);
    self.m_blockScrollView = addItemView<UIFieldEditorBlockScrollView>(
        palette, blocks.content(), {"Block", {62, 85}, UIFieldEditorBlockScrollItem::build});

    Object& panel =
        addPanel(root, "Controls", fromRight(kPanelWidth / 2 + 10, 0, kPanelWidth, kPanelHeight), Panel::Bar);
    addCaption(panel, 34, "Missions (left adds, right takes)");
    // Four missions of 91 with gaps of 5 take 379 of the 380.
    Object& missions = addRow(panel, "Missions", fromTop(0, 122, kInnerWidth, 140), 5);
    self.m_missionBlockScrollView = addItemView<UIFieldEditorMissionBlockScrollView>(
        missions, missions, {"Mission", {91, 140}, UIFieldEditorMissionBlockScrollItem::build});
    addCaption(panel, 218, "Drops (left allows, right bars)");
    // Six drops of 60 with gaps of 4 fill the 380 exactly.
    Object& drops = addRow(panel, "Drops", fromTop(0, 266, kInnerWidth, 60), 4);
    self.m_limitBlockScrollView = addItemView<UIFieldEditorLimitBlockScrollView>(
        drops, drops, {"Drop", {60, 60}, UIFieldEditorLimitBlockScollItem::build});

    addLabel(root, "MouseHelp", fromBottom(0, 34, 730, 56), Style::Note.sized(17), kMouseHelp);
    Object& title = addPanel(root, "Title", at(0, 30, 640, 150), Panel::Band);
    addLabel(title, "Words", at(0, 0, 560, 100), Style::Banner, "Stage Editor");
    title.add<UIFieldEditorTitle>();
    addGroup(root, "Banner", fromBottom(0, 50, 720, 100)).add<UIEditorBanner>();
    // The controller gets both objects, because its fields and buttons belong to the panel while
    // the stage's name, the mode, the status and the load list belong to the screen.
    self.m_controller = UIFieldEditorController::build(panel, root);
}

UIFieldEditorController& UIFieldEditorController::build(Object& panel, Object& screen) {
    auto& self = panel.add<UIFieldEditorController>();
    self.m_saveFileName = addNamedField(panel, "Name", 0, 322, kInnerWidth);
    // One letter more than a name may have, so that a longer one is refused and not cut short without a word.
    self.m_saveFileName->setCharacterLimit(FieldEditorStageSerialize::kLongestName + 1);
    self.m_saveFileName->object().setClipsChildren(true);
    // Two fields of 186 centred at -97 and 97 reach from -190 to 190, the whole inner width, with
    // 8 between them.
    self.m_moveCount = addNamedField(panel, "Moves", -97, 410, 186);
    self.m_targetScore = addNamedField(panel, "Target score", 97, 410, 186);
    // Centres the fields at -129, 0 and 129. With a width of 122 they fill the 380 with gaps of 7.
    // The offset of 2 is the middle star, so another star count needs new numbers here. The order
    // matters too: the first entry is the field for star 1.
    for (int star = 1; star <= kStarCount; ++star)
        self.m_fieldScores.emplace_back(
            addNamedField(panel, fmt::format("Star {}", star), 129.0f * float(star - 2), 498, 122));

    // Two buttons of 186 and a gap of 8 make up the 380. The eight buttons take four rows, 4 * 60
    // + 3 * 8 = 264 of the 270, so a fifth row needs more height.
    Object& buttons = addGrid(panel, "Buttons", fromBottom(0, 156, kInnerWidth, 270), 2, 8);
    // Each of them changes what the editor shows, so the rest of a double click on one reaches nothing.
    const auto add = [&](const char* name, Hue hue, void (UIFieldEditorController::*handler)()) {
        // `handler` is captured by value because it is a parameter of `add`, gone long before a
        // press, while `self` is the component, which outlives this function.
        addButton(buttons, name, sized(186, 60), hue, name, {self, [&self, handler] {
                                                                 input().endGesture();
                                                                 (self.*handler)();
                                                             }});
    };
    add("Mode", Hue::Violet, &UIFieldEditorController::onModeChange);
    add("Random", Hue::Violet, &UIFieldEditorController::onRandomField);
    add("CheckMatching", Hue::Cyan, &UIFieldEditorController::onCheckMatching);
    add("Convert", Hue::Cyan, &UIFieldEditorController::onConvert);
    add("New", Hue::Pink, &UIFieldEditorController::onNewStage);
    add("Load", Hue::Orange, &UIFieldEditorController::onLoad);
    add("Save", Hue::Green, &UIFieldEditorController::onSave);
    add("Play", Hue::Green, &UIFieldEditorController::onPlay);

    self.m_stageName = addRibbon(screen, "StageName", fromTop(-150, 40, 380, 56));
    self.m_ModeName =
        addLabel(screen, "ModeName", fromTop(210, 40, 280, 40), Style::Accent.sized(26), "BlockEditorMode");
    Object& status = addPanel(screen, "Status", fromBottom(0, 90, 724, 46), Panel::Pill);
    self.m_status = addLabel(status, "Words", at(0, 0, 690, 40), Style::Label.wrapped().sized(20),
                             "Pick a block, or load a stage.");
    // The list needs the finished reference to the controller, since its close button calls back
    // into it.
    self.m_loadScrollView = addLoadList(screen, self);
    return self;
}

// Failures are pink and everything else is green. The opening hint set in `build` keeps the
// label's own colour until the first call.
void UIFieldEditorController::showStatus(std::string text, bool isFailure) {
    m_status->setText(std::move(text));
    m_status->setColor(swatch(isFailure ? Hue::Pink : Hue::Green).light);
}

void UIFieldEditorBlockScrollItem::build(Object& root) {
    auto& self = root.add<UIFieldEditorBlockScrollItem>();
    Object& face = makeBareButton(root).face;
    // Frame and picture share a centre, so 56 around 52 leaves a rim of 2 on each side.
    self.m_select = addNeonFrame(face, "Selected", fromTop(0, 29, 56), Hue::Yellow);
    self.m_blockImage = addIcon(face, "Picture", fromTop(0, 29, 52));
    self.m_blockName = addLabel(face, "Words", fromBottom(0, 15, 60, 30), Style::Note.sized(11));
}

void UIFieldEditorMissionBlockScrollItem::build(Object& root) {
    using Self = UIFieldEditorMissionBlockScrollItem;
    auto& self = root.add<Self>();
    Object& well = addPanel(root, "Slot", fromTop(0, 52, 91, 104), Panel::Well);
    // Only the well takes these clicks, not the whole item, so pressing one of the three buttons
    // below does not count as a click on the slot. The well ends at 104 of the item's 140, and the
    // buttons stay under it.
    well.add<ClickArea>().clicked.connect(self, &Self::OnPointerClick);
    self.m_blockImage = addIcon(well, "Picture", fromTop(0, 38, 62));
    self.m_countText = addLabel(well, "Count", fromBottom(0, 20, 80, 32), Style::Number);
    addPictureButton(root, "Earlier", fromBottom(-30, 17, 28), "arrow_left", {self, &Self::onSwapLeft});
    addPictureButton(root, "Clear", fromBottom(0, 17, 30), "btn_close", {self, &Self::clear});
    addPictureButton(root, "Later", fromBottom(30, 17, 28), "arrow_right", {self, &Self::onSwapRight});
}

void UIFieldEditorLimitBlockScollItem::build(Object& root) {
    auto& self = root.add<UIFieldEditorLimitBlockScollItem>();
    addBackground(root, Panel::Well);
    root.add<ClickArea>().clicked.connect(self, &UIFieldEditorLimitBlockScollItem::OnPointerClick);
    // The faint ghost of 40 shares its centre with the picture of 54, which covers its area.
    self.m_ghost = addIcon(root, "Ghost", sized(40));
    self.m_ghost->object().setOpacity(0.2f);
    self.m_image = addIcon(root, "Picture", sized(54));
}

void UIFieldEditorLoadScrollItem::build(Object& root) {
    auto& self = root.add<UIFieldEditorLoadScrollItem>();
    Object& face = makeBareButton(root).face;
    addBackground(face, Panel::Pill);
    // The words leave 8 at each side of the item's 140 and 5 above and below in its 44.
    self.m_filename = addLabel(face, "Words", sized(124, 34), Style::Label);
}

} // namespace Glimmerstep::FieldEditor
