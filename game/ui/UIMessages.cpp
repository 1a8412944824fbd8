/*
 * Carries out messages that lead from one screen or window to another. Most act through the UI and
 * scene managers right in their constructors, while MsgGoWorldMap keeps its callback until action
 * runs. Buying the star pack is a chain: a yes/no question, then InAppManager, then grantStarPack
 * once the purchase calls back.
 */
#include "game/ui/UIMessages.h"

#include "engine/core/Runtime.h"
#include "framework/core/Console.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/GameAnalytics.h"
#include "game/services/InAppManager.h"
#include "game/ui/GameUIManager.h"

#include <utility>

namespace Glimmerstep {

namespace {

constexpr float kPauseBetweenStageWindows = 0.3f;

// A type of its own gives this signal its own singleton, apart from any other Signal with two int
// parameters.
struct DancerShortCutSignal : Signal<int, int> {};

Routine coOpenStageWindow(int stageId) {
    // The wait comes before the test, so at least one frame passes even when no stage window is
    // open. Opening while one is still there would be dropped by tryOpenWindow.
    do {
        co_await nextFrame();
    } while (GameUIManager::Instance().isOpened(eWindow::Stage));
    co_await seconds(kPauseBetweenStageWindows);
    GameUIManager::Instance().openStageWindow(UIStageWindowCreateData::beforePlay(stageId));
}

void grantStarPack(const InAppRow& pack) {
    Console::trace("Buy Star");
    GameAnalytics::logEvent(eAnalytics::EventShop, eAnalytics::ParameterBuyStar, "Once");
    // From here on MsgOpenPurchaseStarMessageWindow returns without offering the pack again.
    User::Instance().userUserData().setIsPurchaseStar(true);
    postMsg<MsgAcquireItemMessageWindow>(pack.RewardItemId, pack.ItemCount);
    // The reward was credited while the message above was constructed, so the window, if open,
    // refreshes with the new amounts.
    if (GameUIWindow* shortage = GameUIManager::Instance().findOpened(eWindow::NotEnough))
        shortage->refresh();
}

} // namespace

MsgAskQuit::MsgAskQuit() {
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskQuit), [] { Runtime::current().requestQuit(); });
}

Signal<int, int>& MsgDancerShortCutRefresh::signal() {
    return Runtime::singleton<DancerShortCutSignal>();
}

MsgGoWorldMap::MsgGoWorldMap(Action callback, float delay) : Msg(0, delay), m_callback(std::move(callback)) {}

void MsgGoWorldMap::action() {
    GameSceneManager& scenes = GameSceneManager::Instance();
    // Without play load data, or with a stage not started by the editor, the world map is loaded.
    // m_callback goes only to the world map; the way back to the editor does not run it.
    if (const auto* stage = scenes.findLoadData<PlayLoadSceneData>(); stage && stage->isFromEditor)
        scenes.loadScene(eScene::FieldEditor, FieldEditorLoadSceneData{stage->stageTableId}, false);
    else
        scenes.loadScene(eScene::WorldMap, WorldMapSceneData{m_callback}, true);
}

MsgOpenNextStageWindow::MsgOpenNextStageWindow(int curStageId) {
    const GameSceneManager& scenes = GameSceneManager::Instance();
    if (scenes.isCurrentScene(eScene::Play))
        scenes.currentScene()->startRoutine(coOpenStageWindow(curStageId + 1));
}

MsgOpenPurchaseStarMessageWindow::MsgOpenPurchaseStarMessageWindow() {
    const InAppRow* pack = tableRow<InAppRow>(InAppRow::kStarPack);
    if (!pack || User::Instance().userUserData().isPurchaseStar())
        return;
    // Both lambdas capture the row by pointer, so the table row must stay in place until the
    // purchase has called back.
    const Action buy = [pack] { InAppManager::Instance().buy(pack->productId, [pack] { grantStarPack(*pack); }); };
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskPurchaseStar, pack->ItemCount), buy, Action(),
                                   /*lastWindowDeactive=*/true);
}

} // namespace Glimmerstep
