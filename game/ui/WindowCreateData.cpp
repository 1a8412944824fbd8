/*
 * Gathers what the stage window shows before a play; the result is None because nothing has been
 * played yet.
 */
#include "game/ui/WindowCreateData.h"

#include "game/data/user/User.h"

namespace Glimmerstep {

UIStageWindowCreateData UIStageWindowCreateData::beforePlay(int stageTableId) {
    const UserStageData& stages = User::Instance().userStageData();
    return {stageTableId, stages.GetStar(stageTableId), stages.GetScore(stageTableId), eStageResult::None};
}

} // namespace Glimmerstep
