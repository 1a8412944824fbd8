#include "tests/support/foundation/FoundationTest.h"

#include "engine/core/Resources.h"
#include "engine/scene/Templates.h"
#include "framework/core/Console.h"
#include "framework/tables/AES.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/GameTableManager.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/pools/GamePoolManager.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/foundation/sound/SoundManager.h"

#include <algorithm>

namespace Glimmerstep {

FoundationTest::FoundationTest(Start start) {
    if (start == Start::Now)
        startGame();
}

void FoundationTest::startGame() {
    Console::setLevel(Console::eLevel::Max);
    GameSettings::instance().app.setLanguage();
    tables().loadStringTable();
    tables().initialize();
    GameMsgManager::Instance().initialize();

    UserSerialize store;
    store.ReadAllData();
    user().Deserialize(store, false);

    SoundManager::Instance().initialize();
}

void FoundationTest::killGame() {
    const DateTime now = wallClock().now();
    stopRuntime();
    testPlatform.restart();
    restartRuntime();
    wallClock().set(now);
}

void FoundationTest::restartGame() {
    killGame();
    startGame();
}

void FoundationTest::createPools() {
    std::erase_if(GameSettings::instance().pool.datas,
                  [](const GameSettings::Pool::Data& pool) { return !templates().find(pool.resPath); });
    GamePoolManager::Instance().initialize();
}

void FoundationTest::replaceTable(std::string_view name, std::initializer_list<std::string> rows) {
    std::string text = "header\n";
    for (std::string row : rows) {
        std::ranges::replace(row, ' ', '\t');
        text += AES::Encode(row, GameConstants::AES_IV(), GameConstants::AES_KEY()) + '\n';
    }
    resources().overrideText(fmt::format("Table/{}Table", name), text);
}

} // namespace Glimmerstep
