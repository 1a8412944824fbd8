#pragma once

#include <array>

/// What the game services call the game's leaderboard and achievements.
namespace Glimmerstep::GameServicesIds {

inline constexpr const char* leaderboard_highest_score = "leaderboard_highest_score";
inline constexpr const char* achievement_stage_1_clear = "achievement_stage_1_clear";
inline constexpr const char* achievement_stage_2_clear = "achievement_stage_2_clear";
inline constexpr const char* achievement_stage_3_clear = "achievement_stage_3_clear";
inline constexpr const char* achievement_stage_4_clear = "achievement_stage_4_clear";
inline constexpr const char* achievement_stage_5_clear = "achievement_stage_5_clear";

/// Those of stages 1, 2, 3 and so on.
inline constexpr std::array stageAchievements{achievement_stage_1_clear, achievement_stage_2_clear,
                                              achievement_stage_3_clear, achievement_stage_4_clear,
                                              achievement_stage_5_clear};
/// The progress of an achievement that is won, in percent.
inline constexpr double kAchieved = 100;

} // namespace Glimmerstep::GameServicesIds
