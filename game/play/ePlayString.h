#pragma once

namespace Glimmerstep {

/// The labels of stage play in the String table.
enum class ePlayString {
    Moves = 1200,
    Mission = 1201,
    ClearTheseBlocks = 1202,
    ReachThisScore = 1203,
    StageClear = 1204,
    BonusTime = 1205,
    NewDancerAhead = 1206,
    NewDancer = 1207,
    GiveUp = 1208,
    AskGiveUp = 1209,
    GiveUpCostsAHeart = 1210,
    KeepPlaying = 1211,
    StageFailedToLoad = 1212,
    YourGoal = 1213,
    TapItemToCancel = 1214,
};

} // namespace Glimmerstep
