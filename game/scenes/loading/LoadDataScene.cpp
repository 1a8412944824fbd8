/*
 * Carries a load request through to its end within initialize. The bytes are parsed into a local
 * UserSerialize, that store is spread over the user and the schedulers, and the next scene is
 * requested with a callback that reports the outcome. The cloud and restore loaders reach
 * deserializeData only after a successful parse, so a failed one never touches the live user.
 */
#include "game/scenes/loading/LoadDataScene.h"

#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/user/User.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/UIMessages.h"

namespace Glimmerstep {

namespace {

constexpr float kMessageDelay = 1.5f;

Routine coTellPlayer(eString message) {
    co_await seconds(kMessageDelay);
    postMsg<MsgOKMessageWindow>(StringHelper::get(message));
}

// The routine starts on whichever scene is current when this is called, so its delay and message
// belong to that scene and do not depend on LoadDataScene still being there.
void sendLoadDoneMessage(bool isLoaded) {
    const eString message = isLoaded ? eString::MsgLoadSuccess : eString::MsgLoadFailed;
    GameSceneManager::Instance().currentScene()->startRoutine(coTellPlayer(message));
}

} // namespace

void LoadDataScene::build(Object& root) {
    root.add<LoadDataScene>().addUI();
    addCamera(root);
}

void LoadDataScene::initialize(bool showLoading) {
    Scene::initialize(showLoading);
    GameSceneManager& scenes = GameSceneManager::Instance();
    const auto& request = scenes.loadData<LoadDataLoadSceneData>();
    const bool isLoaded = request.isRestore ? loadRestoreData(request.restoreJsonData) : loadCloudData(request.data);

    // The result is captured by value because the callback outlives this method.
    const Action onReturn = [isLoaded] { sendLoadDoneMessage(isLoaded); };
    if (request.prevScene == eScene::WorldMap)
        scenes.loadScene(eScene::WorldMap, WorldMapSceneData{onReturn}, false);
    else
        scenes.loadScene(eScene::Lobby, LobbySceneData{onReturn}, false);
}

bool LoadDataScene::loadCloudData(std::string_view bytes) {
    UserSerialize store;
    if (!store.SetParseCloudData(bytes))
        return false;
    deserializeData(store, true);
    return true;
}

bool LoadDataScene::loadRestoreData(std::string_view restoreData) {
    // The works are rebuilt from their record, which is otherwise as old as the last pause.
    GameSceneManager::writeData();
    UserSerialize store;
    store.ReadAllData();
    // An empty string skips the restore step: the saves just read are deserialized as they are,
    // and that counts as a success.
    if (!restoreData.empty() && !store.SetRestoreData(restoreData))
        return false;
    deserializeData(store, true);
    return true;
}

void LoadDataScene::loadTestData() {
    UserSerialize store;
    store.ReadAllData();
    deserializeData(store, false);
}

void LoadDataScene::deserializeData(UserSerialize& store, bool isCloudData) {
    User& user = User::Instance();
    user.Deserialize(store, isCloudData);
    GameSchedulerManager::Instance().Dispose();
    GameSchedulerManager::Instance().Deserialize(store);
    // Read from the stage data that user.Deserialize has just filled, so this has to stay below
    // it.
    user.userVolatileData().playLastestStageId = user.userStageData().GetLatestStageId();
    if (user.userUserData().isNoAds())
        GameAdsManager::Instance().noAds();
}

} // namespace Glimmerstep
