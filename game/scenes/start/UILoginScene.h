#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/scenes/UIScene.h"

namespace Glimmerstep {

class UILoginLoadGauge;

/// The title screen: a progress bar that gives way to the start button, and the sign-in to the friends platform.
class UILoginScene : public UIScene {
public:
    static void build(Object& root);

    /// Shows the sign-in and its reward, which need the tables.
    void initialize(const UISceneCreateData& createData) override;

    UILoginLoadGauge& loadGauge() const { return *m_loadGauge; }
    void activeButtons();
    void inactiveLoadGauge();

    /// On to the intro on the first run, and to the lobby ever after.
    void onNextScene();
    void onLoginFacebook();

private:
    void setButtonsInteractable(bool isInteractable);
    void loginFaceBook();
    void loginResultFaceBook(bool result);

    Ref<Button> m_btnStart;
    Ref<Button> m_btnFacebookLogin;
    Ref<Object> m_objLoginReward;
    Ref<Text> m_textLoginRewardCount;
    Ref<UILoginLoadGauge> m_loadGauge;
};

} // namespace Glimmerstep
