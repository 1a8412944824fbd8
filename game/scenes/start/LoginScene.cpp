/*
 * Chains the start-up into steps that hand control on through callbacks: fillBar runs one stretch
 * of the gauge and calls the next member function at its end. Loading the game and starting the
 * services each halt the chain when they return false. The analytics and version steps wait for
 * answers from outside, but under a time limit, so silence does not hold up the start.
 * m_isVersionChecked is set at the very end, and UILoginScene reads it before it leaves the scene.
 */
#include "game/scenes/start/LoginScene.h"

#include "engine/core/Random.h"
#include "framework/core/Console.h"
#include "framework/device/AndroidVersionChecker.h"
#include "framework/device/ApplicationHelper.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/scenes/StartUp.h"
#include "game/scenes/start/UILoginLoadGauge.h"
#include "game/scenes/start/UILoginScene.h"
#include "game/services/GameAnalytics.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"

#include <utility>

namespace Glimmerstep {

// The end is drawn between lowestEnd and highestEnd; two equal values, such as 0.2 and 0.2, fix
// it.
struct LoginScene::Stretch {
    float lowestEnd;
    float highestEnd;
    float minSpeed;
    float maxSpeed;
};

namespace {

constexpr float kMusicFade = 1;
/// How long the start button waits for the store's answer.
constexpr float kVersionPatience = 2;
/// How long the start waits for the analytics to be ready.
constexpr float kAnalyticsPatience = 10;

void offerUpdate() {
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgNewVersion),
                                   [] { ApplicationHelper::openMarket(GameConstants::APP_IDENTIFIER); });
}

} // namespace

void LoginScene::build(Object& root) {
    auto& self = root.add<LoginScene>();
    self.m_androidPermissionPlugin = root.add<AndroidPermissionPlugin>();
    addCamera(root);
    self.addUI(UILoginScene::build);
}

void LoginScene::initialize(bool /*showLoading*/) {
    Scene::initialize(false);
    StartUp::prepareWindows();
    fillBar({.lowestEnd = 0.2f, .highestEnd = 0.2f, .minSpeed = 0.2f, .maxSpeed = 0.5f}, &LoginScene::loadGame);
}

UILoginScene& LoginScene::ui() const {
    return *getUI<UILoginScene>();
}

// The gauge drops a request made while another run is under way, and nextStep with it. For a
// stretch from 0.2 to a drawn end of 0.7, speeds of 0.1 to 1 per second mean between about 0.5 and
// 5 seconds.
void LoginScene::fillBar(const Stretch& stretch, void (LoginScene::*nextStep)()) {
    const float end = cosmeticRandom().range(stretch.lowestEnd, stretch.highestEnd);
    ui().loadGauge().runFakeLoading(end, stretch.minSpeed, stretch.maxSpeed, [this, nextStep] { (this->*nextStep)(); });
}

void LoginScene::loadGame() {
    if (!StartUp::loadGame())
        return;
    SoundManager::Instance().play(eResource::BgmIntro, SoundType::Bgm, kMusicFade, kMusicFade, true);
    // Comes after StartUp::loadGame because the interface reads the user's data and the tables
    // here.
    ui().initialize({});
    fillBar({.lowestEnd = 0.6f, .highestEnd = 0.8f, .minSpeed = 0.1f, .maxSpeed = 1}, &LoginScene::startServices);
}

void LoginScene::startServices() {
    if (StartUp::startServices())
        fillBar({.lowestEnd = 0.82f, .highestEnd = 0.85f, .minSpeed = 0.01f, .maxSpeed = 0.5f},
                &LoginScene::checkPermission);
}

// A refusal leads to coAskAgain, whose message carries this method as its callback, so the two
// alternate until the permission is granted.
void LoginScene::checkPermission() {
    m_androidPermissionPlugin->check(guarded(*this, [this](bool isGranted) {
        if (isGranted)
            initializeFirbaseAnalytics();
        else
            startRoutine(coAskAgain());
    }));
}

/// Waits its turn, because a message that is dropped would leave the player with no way on.
Routine LoginScene::coAskAgain() {
    while (GameUIManager::Instance().isOpened(eWindow::Message))
        co_await nextFrame();
    postMsg<MsgOKMessageWindow>(StringHelper::get(eString::PermissionWarninig), [this] { checkPermission(); });
}

void LoginScene::initializeFirbaseAnalytics() {
    // Reset before the timer and the request start, so that an answer given during
    // GameAnalytics::initialize is not wiped out. The timer's handle is stored before the request
    // for the same reason: onAnalyticsAnswered stops it.
    m_isAnalyticsAnswered = false;
    m_analyticsPatience = startRoutine(coGoOnWithoutAnalytics());
    GameAnalytics::initialize(guarded(*this, [this] { onAnalyticsAnswered(); }));
}

/// Once, whether the analytics answered or was given up on.
void LoginScene::onAnalyticsAnswered() {
    // The exchange returns the old value: the first caller gets false and goes on, a later one
    // gets true and leaves. Without it, a late answer would start the version check a second time.
    if (std::exchange(m_isAnalyticsAnswered, true))
        return;
    m_analyticsPatience.stop();
    checkAndroidVersion();
}

/// The analytics may never finish mending what it depends on, and the game plays as well without it.
Routine LoginScene::coGoOnWithoutAnalytics() {
    co_await seconds(kAnalyticsPatience);
    Console::warning("The analytics did not answer in {0} s; the start goes on without it.", kAnalyticsPatience);
    onAnalyticsAnswered();
}

void LoginScene::checkAndroidVersion() {
    startRoutine(coCheckPassAndroidVersion());
    auto& checker = object().add<AndroidVersionChecker>(
        AndroidVersionChecker::App{GameSettings::instance().services.storeListingUrl, GameConstants::APP_IDENTIFIER,
                                   GameConstants::APP_VERSION()});
    checker.check(tables().getCommonIntValue(eCommon::VersionCheckCount),
                  [this](bool isNewer, const std::string& storeVersion) {
                      Console::trace("playStoreVersion : {0}", storeVersion);
                      if (isNewer)
                          offerUpdate();
                      // The bar is finished even after an update was offered, so the player may
                      // decline and still play. An answer that comes after kVersionPatience still
                      // makes the offer.
                      finishBar();
                  });
}

Routine LoginScene::coCheckPassAndroidVersion() {
    co_await seconds(kVersionPatience);
    finishBar();
}

// Reached from both the store's answer and the timer. The second call is ignored by the gauge
// while the last stretch is running, and by the flag once it is done, so doneVersionChecked runs
// once.
void LoginScene::finishBar() {
    if (!m_isVersionChecked)
        fillBar({.lowestEnd = 1, .highestEnd = 1, .minSpeed = 0.3f, .maxSpeed = 0.7f}, &LoginScene::doneVersionChecked);
}

void LoginScene::doneVersionChecked() {
    // Set before the branch, because onNextScene refuses to leave while this is false.
    m_isVersionChecked = true;
    if (GameSocialManager::Instance().isLoggedIn(SocialPlatform::ePlatform::FaceBook)) {
        startRoutine(coCheckMessageWindow());
    } else {
        ui().activeButtons();
        ui().inactiveLoadGauge();
    }
}

// A player who is already signed in goes on without the start button. The loop first waits for an
// open message, such as the update offer, which the scene change would otherwise cut short.
Routine LoginScene::coCheckMessageWindow() {
    while (GameUIManager::Instance().isOpened(eWindow::Message))
        co_await nextFrame();
    ui().inactiveLoadGauge();
    ui().onNextScene();
}

} // namespace Glimmerstep
