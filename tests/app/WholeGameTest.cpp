/*
 * Checks the game's content as a whole, and that the editor starts without a login.
 */
#include "app/Game.h"
#include "engine/scene/World.h"
#include "game/scenes/StartUp.h"
#include "tests/support/foundation/ContentReferences.h"
#include "tests/support/game/GameTest.h"

namespace Glimmerstep {
namespace {

using WholeGameTest = GameTest;

TEST_F(WholeGameTest, EveryTemplateBuildsWithoutAnError) {
    // Under an inactive parent the built objects stay inactive, so the building alone is tested.
    Object& holder = world().create("Holder").setActive(false);
    for (const std::string& path : templates().paths())
        EXPECT_TRUE(templates().instantiate(path, &holder)) << path;
}

TEST_F(WholeGameTest, EverythingThatTheTablesNameExists) {
    EXPECT_THAT(missingContent(ContentReferences::collect()), testing::IsEmpty());
}

TEST_F(WholeGameTest, TheEditorStartsWithoutTheLogin) {
    // The fixture has already started a game, which must go before another start.
    killGame();
    Glimmerstep::startGame(eScene::FieldEditor);
    waitForScene(eScene::FieldEditor);
    EXPECT_TRUE(StartUp::isGameLoaded());
}

} // namespace
} // namespace Glimmerstep
