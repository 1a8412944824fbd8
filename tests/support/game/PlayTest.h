#pragma once

#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/field/GameFieldManager.h"
#include "game/field/stage/StageSerializeData.h"
#include "game/play/PlayScene.h"
#include "tests/support/field/BoardText.h"
#include "tests/support/game/GameTest.h"

namespace Glimmerstep {

/// The whole game, with a short stage of the test's own making in the place of a shipped one:
///
///     startStage(stageWith(/*moves=*/1, kOutOfReach));
///     playMove();
///     waitForWindow(eWindow::OutOfMoves);
class PlayTest : public GameTest {
public:
    using FieldCase = FieldStateMachine::eCase;

    /// The stage that is replaced. It has no lesson and unlocks no dancer.
    static constexpr int kStage = 2;
    static constexpr int kHearts = 5;
    /// Target scores.
    static constexpr int kAnyMatch = 1;
    static constexpr int kOutOfReach = 1'000'000;

    explicit PlayTest(Player player = Player::Returning);

    /// A full board of plain blocks with few moves. Any match earns two stars and none earns three.
    static StageSerializeData stageWith(int moves, int targetScore);
    /// Replaces a cell's layers, which are named as in a `BoardText`.
    static void put(StageSerializeData& stage, Coord cell, const std::string& layers);
    /// Until the next boot.
    static void replaceStage(const StageSerializeData& stage, int stageId = kStage);

    /// Goes straight into that stage, and waits for the board.
    void startStage(const StageSerializeData& stage, int stageId = kStage);
    /// Waits until the board takes a move, and closes any advert that comes first.
    void awaitBoard();
    /// Drags the best swap, and does not wait for what follows.
    void playMove();
    /// Both end with the stage window at rest.
    void winStage(int stageId = kStage);
    void loseStage();
    /// Presses the stage's button on the world map, and waits for its window.
    void openStageWindow(int stageId = kStage);

    static PlayScene& stage() { return *Ref(PlayScene::current()); }
    static GameFieldManager& field() { return stage().fieldMgr(); }
    static BoardText board() { return Glimmerstep::textOf(field()); }
    static Vec2 pointOf(Coord cell);
    static UserStageData& progress() { return user().userStageData(); }
};

} // namespace Glimmerstep
