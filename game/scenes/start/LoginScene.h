#pragma once

#include "game/scenes/Scene.h"
#include "game/services/AndroidPermissionPlugin.h"

namespace Glimmerstep {

class UILoginScene;

/// Brings the game up behind a progress bar, asks for the permission, looks for a newer version, and lets the player
/// start.
class LoginScene : public Scene {
public:
    static void build(Object& root);

    void initialize(bool showLoading) override;
    /// Whether the last step is done.
    bool isVersionChecked() const { return m_isVersionChecked; }

private:
    /// One stretch of the bar: where it may end, and its speeds per second.
    struct Stretch;

    UILoginScene& ui() const;
    void fillBar(const Stretch& stretch, void (LoginScene::*nextStep)());

    // The steps, in their order.
    void loadGame();
    void startServices();
    void checkPermission();
    void initializeFirbaseAnalytics();
    void onAnalyticsAnswered();
    void checkAndroidVersion();
    void finishBar();
    void doneVersionChecked();

    Routine coAskAgain();
    Routine coGoOnWithoutAnalytics();
    Routine coCheckPassAndroidVersion();
    Routine coCheckMessageWindow();

    Ref<AndroidPermissionPlugin> m_androidPermissionPlugin;
    RoutineHandle m_analyticsPatience;
    bool m_isAnalyticsAnswered = false;
    bool m_isVersionChecked = false;
};

} // namespace Glimmerstep
