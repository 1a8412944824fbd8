#pragma once

namespace Glimmerstep {

/// The labels of the service screens.
enum class eServiceString {
    Advert = 1000,
    HouseAdvertNote = 1001,
    BannerSlogan = 1002,
    PosterSlogan = 1003,
    Continue = 1004,
    KeepWatching = 1005,
    RewardEarned = 1006,
    Claim = 1007,
    TestStore = 1010,
    NoMoneyNote = 1011,
    Confirm = 1012,
    Cancel = 1013,
    Leaderboard = 1020,
    LocalProfileNote = 1021,
    BestScores = 1022,
    Achievements = 1030,
    ClearStage = 1031,
    FirstAchievement = 1032, ///< The names of the others follow it.
};

} // namespace Glimmerstep
