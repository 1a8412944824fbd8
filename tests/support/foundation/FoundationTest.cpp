/*
 * Brings the game to its state after login and lets tests end, restart or alter it. startGame
 * loads everything in order, while killGame leaves a bare run on the same disk, so a test can
 * change resources before it calls startGame again. The table helpers write replacement texts in
 * the encoded form of the shipped tables, and the loader reads them as usual.
 */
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

#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>
#include <vector>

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
    // The clock is read while the run exists. restartRuntime finds no run after the stop and would
    // begin at the default time, so the old time is set again at the end.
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
    // Pools without a registered template leave the settings of this run before the pool manager
    // reads them.
    std::erase_if(GameSettings::instance().pool.datas,
                  [](const GameSettings::Pool::Data& pool) { return !templates().find(pool.resPath); });
    GamePoolManager::Instance().initialize();
}

void FoundationTest::replaceTable(std::string_view name, std::initializer_list<std::string> rows) {
    std::string text = "header\n";
    for (std::string row : rows) {
        // Every space becomes a cell border, so a cell given this way cannot contain one.
        std::ranges::replace(row, ' ', '\t');
        text += AES::Encode(row, GameConstants::AES_IV(), GameConstants::AES_KEY()) + '\n';
    }
    resources().overrideText(fmt::format("Table/{}Table", name), text);
}

void FoundationTest::editRow(std::string_view name, int id, int column, std::optional<std::string> value) {
    const std::string path = fmt::format("Table/{}Table", name);
    std::istringstream lines(resources().readText(path).value());
    std::string text;
    // The header line is not encoded and is carried over as it is.
    std::getline(lines, text);
    text += '\n';
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream row(AES::Decode(line, GameConstants::AES_IV(), GameConstants::AES_KEY()));
        for (std::string cell; std::getline(row, cell, '\t');)
            cells.push_back(cell);
        // Rows with another id keep their encoded text. A matching row is encoded again with the
        // new cell, or skipped when there is no value; a column beyond its last cell throws.
        if (!cells.empty() && cells.front() == std::to_string(id)) {
            if (!value)
                continue;
            cells.at(column) = *value;
            line = AES::Encode(fmt::format("{}", fmt::join(cells, "\t")), GameConstants::AES_IV(),
                               GameConstants::AES_KEY());
        }
        text += line + '\n';
    }
    resources().overrideText(path, text);
}

} // namespace Glimmerstep
