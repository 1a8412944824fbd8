/*
 * Prepares a game with everything cleared and bought, and brings its stages to the point of taking
 * a move. Construction changes the player's data first and restarts last, so the restarted game
 * begins with all of it.
 */
#include "tools/bench/Veteran.h"

#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/field/GameFieldManager.h"
#include "game/play/PlayScene.h"
#include "game/services/ads/GameAdsManager.h"

#include <stdexcept>

namespace Glimmerstep {

Veteran::Veteran() : Session(1) {
    skipLessons();
    GameAdsManager::Instance().noAds();
    clearStages(lastStageId());
    User::Instance().userUserData().setIsAskReview(true);
    buyEverything();
    // The dancers go to work when the game starts.
    restart();
}

int Veteran::lastStageId() {
    return table<StageTable>().maxStage();
}

// Throws if runUntil gives up before the board is ready. The wait looks into the current play
// scene, so goToStage has to come first.
void Veteran::beginStage(int stageId) {
    goToStage(stageId);
    if (!runUntil([] { return PlayScene::current()->fieldMgr().isIn(FieldStateMachine::eCase::Ready); }))
        throw std::runtime_error("The stage never took a move");
}

} // namespace Glimmerstep
