/*
 * Brings the game to its state after login without going through the screens: services, runtime,
 * tables, messages, and last the player's data from the store.
 */
#include "tools/bench/BenchGame.h"

#include "game/data/save/UserSerialize.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/settings/DebugSettings.h"
#include "platform/desktop/Desktop.h"

namespace Glimmerstep {

BenchGame::BenchGame()
    : m_folder(builtResourceFolder().parent_path()),
      m_services(Platform::makeDesktop({.persistentFolder = m_folder / "player"})) {
    startRuntime(*m_services);
    DebugSettings::instance().initialize();
    tables().loadStringTable();
    tables().initialize();
    GameMsgManager::Instance().initialize();
    UserSerialize store;
    store.ReadAllData();
    User::Instance().Deserialize(store, false);
}

BenchGame::~BenchGame() {
    // The runtime stops first; the services and then their folder go afterwards, as members are
    // destroyed in reverse order.
    stopRuntime();
}

} // namespace Glimmerstep
