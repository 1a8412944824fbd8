/*
 * Builds the title screen and fills in the references that UILoginScene works with. Both buttons
 * begin inactive: initialize brings up the sign-in, and activeButtons the start button once
 * LoginScene is through its steps. The gauge is visible from the beginning.
 */
#include "game/foundation/GameConstants.h"
#include "game/foundation/Names.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/scenes/start/TitleArt.h"
#include "game/scenes/start/UILoginLoadGauge.h"
#include "game/scenes/start/UILoginScene.h"
#include "game/ui/eShellString.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

void UILoginScene::build(Object& root) {
    using namespace Kit;
    auto& self = root.add<UILoginScene>();
    addTitleArt(root);
    addTitleSparkles(root);
    addLabel(root, "Version", from(Anchor::BottomRight, -76, 26, 120, 30), Style::Caption.right(),
             "v" + GameConstants::APP_VERSION());

    // The gauge and the start button share nearly the same place, 212 and 208 from the bottom,
    // which works because LoginScene hides the one when it shows the other.
    Object& gauge = addGroup(root, "LoadGauge", fromBottom(0, 212, 560, 110));
    addLabel(gauge, "Caption", fromTop(0, 22, 560, 40), Style::Number, eShellString::Loading);
    self.m_loadGauge = gauge.add<UILoginLoadGauge>(addGauge(gauge, "Bar", fromBottom(0, 34, 540, 44)));

    // The click handler may refer to self after build returns, because self is the component on
    // root and not a local object.
    const ButtonParts start =
        addIconButton(root, "Start", fromBottom(0, 208, 420, 128), Hue::Green, "icon_play", eShellString::Start,
                      {self, [&self] {
                           SoundHelper::playEffect(eResource::SEIntroStartTouch);
                           self.onNextScene();
                       }});
    addShine(start.face);
    start.object.setActive(false);
    self.m_btnStart = start.button;

    const ButtonParts signIn = addIconButton(root, "Facebook", fromBottom(0, 76, 290, 72), Hue::Cyan, "icon_friend",
                                             eShellString::FriendLogin, {self, [&self] {
                                                                             SoundHelper::click();
                                                                             self.onLoginFacebook();
                                                                         }});
    signIn.object.setActive(false);
    self.m_btnFacebookLogin = signIn.button;

    // Hangs on the sign-in button. The count is created without text and initialize writes it: a
    // table value of 50 reads +50.
    Object& reward = addCornerIcon(signIn, "LoginReward", 68, {0, -10}, eSprite::IconHeart).object();
    self.m_textLoginRewardCount = addLabel(reward, "Count", at(0, 2, 52, 32), Style::Label.on(Hue::Pink));
    pulse(reward);
    self.m_objLoginReward = reward;
}

} // namespace Glimmerstep
