#include "game/lobby/LobbyScene.h"

#include "engine/ui/Canvas.h"
#include "framework/core/Callback.h"
#include "game/club/Club.h"
#include "game/club/ClubManager.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/pools/GainEventManager.h"
#include "game/foundation/pools/GamePoolManager.h"
#include "game/lobby/UILobby.h"
#include "game/lobby/windows/UIClubWindow.h"
#include "game/lobby/windows/UIStatisticsWindow.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/ads/AdsMoveObject.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace Glimmerstep {

void LobbyScene::build(Object& root) {
    auto& self = root.add<LobbyScene>();
    addCamera(root);
    self.addUI(UILobby::build);
}

void LobbyScene::initialize(bool showLoading) {
    Scene::initialize(showLoading);
    callIfSet(GameSceneManager::Instance().loadData<LobbySceneData>().callback);
    UILobby& ui = *getUI<UILobby>();
    ClubManager::Instance().Initialize(ui.clubAnchors());
    ui.initialize({});
    GameAdsManager::Instance().showBanner();
    startRoutine(coDelayRepositioningDancerUI());
}

void LobbyScene::update() {
    GainEventManager::Instance().update();
    restBehindWindows();
    handleBackKey();
}

// Behind a window the lobby rests: its room, dancers, ornaments and the flying gift keep their poses until the last
// window has gone, and then go on from them. The windows, on the canvas beside the lobby's own screen, and what flies
// over them still move.
void LobbyScene::restBehindWindows() {
    const GameUIManager& windows = GameUIManager::Instance();
    const bool isBehindWindow = windows.getLastWindow() || windows.isOpenedPauseWindow();
    for (const auto& child : object().children())
        if (!child->get<Canvas>())
            child->setHoldsMotion(isBehindWindow);
    if (UILobby* ui = getUI<UILobby>())
        ui->object().setHoldsMotion(isBehindWindow);
}

void LobbyScene::Dispose() {
    ClubManager::Instance().Dispose();
    GainEventManager::Instance().Dispose();
    GamePoolManager::Instance().Dispose();
    Scene::Dispose();
}

bool LobbyScene::isBackKeyBarred() const {
    return TutorialManager::Instance().isRunning();
}

void LobbyScene::onBackWithoutWindow() {
    postMsg<MsgAskQuit>();
}

// The canvas has its final size only after its first layout.
Routine LobbyScene::coDelayRepositioningDancerUI() {
    co_await nextFrame();
    ClubManager& clubs = ClubManager::Instance();
    if (const Club* shown = clubs.Current())
        clubs.repositioningDancerUI(shown->Id());
}

void registerLobbyTemplates(Templates& templates) {
    templates.addScene(eScene::Lobby, LobbyScene::build);
    templates.add("Ads/AdsMoveObject", AdsMoveObject::build);
    templates.add(GameUIManager::makeResPath(eWindow::Club), UIClubWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::Statistics), UIStatisticsWindow::build);
}

} // namespace Glimmerstep
