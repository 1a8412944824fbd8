/*
 * Lays out the options window and the coupon window, and registers both builders under their
 * resource paths. The builders place the controls, tie them to the windows' methods and store
 * references to those parts that change later. Texts and pictures that depend on the player's
 * settings or the scene are filled in by the options window's initialize().
 */
#include "game/data/eString.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/options/UICouponWindow.h"
#include "game/ui/options/UIOptionWindow.h"
#include "game/ui/options/eOptionString.h"

namespace Glimmerstep {

using namespace Kit;

void UIOptionWindow::build(Object& root) {
    using Self = UIOptionWindow;
    using enum eOptionString;
    auto& self = root.add<Self>();
    Object& panel = self.useFrame(addWindowFrame(root, Options, {620, 830}, {self, &Self::onClickClose}));
    // The On picture is a placeholder here; initializeSoundOption() sets the one that matches the
    // player's setting. The icon is kept for that, and for each later press.
    self.m_imgBgm = addMenuButton(panel, "Music", fromTop(-100, 136, 124), Hue::Cyan, eSprite::IconBgmOn, Music,
                                  {self, &Self::onBgm})
                        .icon;
    self.m_imgSE = addMenuButton(panel, "Sound", fromTop(100, 136, 124), Hue::Cyan, eSprite::IconSEOn, Sound,
                                 {self, &Self::onSound})
                       .icon;

    // Groups all that concerns the cloud save. Positions inside are relative to this panel, not to
    // the window.
    Object& cloud = addPanel(panel, "Cloud", fromTop(0, 350, 550, 216), Panel::Well);
    addLabel(cloud, "Caption", fromTop(0, 30, 500, 32), Style::Caption.sized(23), CloudSave);
    // Empty until setSavedTime() writes the time of the save or the reason why there is none.
    self.m_textLatestSaveTime = addLabel(cloud, "SavedTime", fromTop(0, 72, 510, 36), Style::Label);
    // Save and Load are 244 wide with centres 130 off the middle, which leaves 16 between them.
    addIconButton(cloud, "Save", fromBottom(-130, 62, 244, 84), Hue::Green, "icon_cloud_save", Save,
                  {self, &Self::onSaveCloud});
    addIconButton(cloud, "Load", fromBottom(130, 62, 244, 84), Hue::Orange, "icon_cloud_load", Load,
                  {self, &Self::onLoadCloud});

    // Three buttons of 108 at steps of 180, so 72 stays free between neighbours.
    addMenuButton(panel, "Coupon", fromTop(-180, 540, 108), Hue::Violet, "icon_coupon", Coupon,
                  {self, &Self::onCoupon});
    addMenuButton(panel, "Social", fromTop(0, 540, 108), Hue::Violet, "icon_social", FollowUs,
                  {self, &Self::onFaceBookLikeIt});
    addMenuButton(panel, "Privacy", fromTop(180, 540, 108), Hue::Violet, "icon_privacy", Privacy,
                  {self, &Self::onPrivacy});

    // Made without a label, since the same button quits the game or leaves a stage. initialize()
    // picks the words and may replace the icon.
    const ButtonParts quit =
        addIconButton(panel, "Quit", fromBottom(0, 126, 380, 92), Hue::Pink, "icon_exit", {}, {self, &Self::onQuit});
    self.m_imgQuit = quit.icon;
    self.m_textQuitGame = quit.label;
    self.m_verision = addLabel(panel, "Version", fromBottom(0, 44, 300, 30), Style::Note);
}

void UICouponWindow::build(Object& root) {
    auto& self = root.add<UICouponWindow>();
    Object& panel =
        self.useFrame(addWindowFrame(root, eOptionString::Coupon, {600, 560}, {self, &UICouponWindow::onClickClose}));
    addGlow(panel, fromTop(0, 130, 260), Hue::Yellow);
    sway(addIcon(panel, "Picture", fromTop(0, 130, 124), "icon_coupon").object());
    addLabel(panel, "Message", fromTop(0, 240, 520, 80), Style::Body, eOptionString::EnterCoupon);
    // Kept because onOk() reads the code from this field and empties it after a success.
    self.m_inputField = addTextField(panel, "Code", fromTop(0, 340, 480, 80), eOptionString::CouponCode);
    self.m_inputField->setCharacterLimit(24);
    addButton(panel, "Ok", fromBottom(0, 90, 260, 88), Hue::Green, eString::Ok, {self, &UICouponWindow::onOk});
}

// The paths come from makeResPath(), so a template is found under the same name that the window
// manager forms for its eWindow value.
void registerOptionTemplates(Templates& templates) {
    templates.add(GameUIManager::makeResPath(eWindow::Option), UIOptionWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::Coupon), UICouponWindow::build);
}

} // namespace Glimmerstep
