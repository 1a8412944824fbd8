/*
 * Brings the game up in steps, each of which turns an exception into a failed run and a false
 * result. The order within and between steps matters: texts come first, then tables, then the
 * player's data that adverts and notices depend on. `loadGame` marks its success in `Progress`,
 * which the scene manager consults through `isGameLoaded` before it saves or touches hearts.
 */
#include "game/scenes/StartUp.h"

#include "engine/core/Runtime.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/save/SaveHealth.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/TableReferences.h"
#include "game/data/user/User.h"
#include "game/foundation/ResourceManager.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/pools/GamePoolManager.h"
#include "game/foundation/settings/DebugSettings.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/scenes/SaveNotices.h"
#include "game/scenes/Scene.h"
#include "game/services/InAppManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/services/net/GameServerManager.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/GameUIManager.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <exception>

namespace Glimmerstep {

namespace {

struct Progress {
    bool isGameLoaded = false;
};

// Stops at the first exception, so later calls in the same step are not made. Only types derived
// from `std::exception` are caught; others pass through.
bool endRunOnFailure(const Action& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Runtime::current().fail(failure.what());
        return false;
    }
}

void loadPlayer() {
    // Reported before `SaveNotices` is initialized, which then finds them through `hasKeptCopies`.
    for (std::string& copy : platform().preferences().setAside())
        SaveHealth::instance().keptCopy(std::move(copy));
    UserSerialize store;
    store.ReadAllData();
    User::Instance().Deserialize(store, false);
    User::Instance().userUserData().returnAllHeldGold();
    GameSchedulerManager::Instance().Initialize();
    // Reads from the same store as the player, once the manager has been initialized.
    GameSchedulerManager::Instance().Deserialize(store);
}

} // namespace

bool StartUp::loadTexts() {
    return endRunOnFailure([] {
        DebugSettings::instance().initialize();
        // The language is chosen before the string table is loaded.
        GameSettings::instance().app.setLanguage();
        tables().loadStringTable();
    });
}

void StartUp::prepareWindows() {
    GameUIManager::Instance().initialize(kRootCanvasTag);
}

bool StartUp::loadGame() {
    return endRunOnFailure([] {
        tables().initialize();
        // The references can be checked only once the tables are filled, and before the player's
        // data is read against them.
        checkTableReferences(tables());
        ResourceManager::Instance().initialize();
        GameMsgManager::Instance().initialize();
        loadPlayer();
        SoundManager::Instance().initialize();
        // Needs the loaded player, whose purchase decides whether adverts are off.
        GameAdsManager::Instance().initialize(User::Instance().userUserData().isNoAds());
        GameAdsManager::Instance().hideBanner();
        SaveNotices::Instance().initialize();
        // Comes last, so that a failure in any line above leaves it false.
        Runtime::singleton<Progress>().isGameLoaded = true;
    });
}

bool StartUp::isGameLoaded() {
    return Runtime::singleton<Progress>().isGameLoaded;
}

bool StartUp::startServices() {
    return endRunOnFailure([] {
        GamePoolManager::Instance().initialize();
        InAppManager::Instance().initialize();
        GameServerManager::Instance().initialize();
        GameSocialManager::Instance().initialize();
    });
}

bool StartUp::runAll() {
    prepareWindows();
    // The chain ends at the first step that returns false; with the game already loaded, none of
    // the three runs.
    return isGameLoaded() || (loadTexts() && loadGame() && startServices());
}

} // namespace Glimmerstep
