#pragma once

#include <filesystem>
#include <string>

namespace Glimmerstep {

/// The game's fixed folders and names, and the settings that never change during a run.
namespace GameConstants {

/// The folders that the game reads its stage and score files from.
std::string STAGE_FULL_PATH();
std::string STAGE_SCORE_FULL_PATH();
/// Has this run read and write the stages in the content folder of a checkout, instead of the built ones.
void useStagesOf(const std::filesystem::path& contentFolder);
/// What a score file's name adds to its stage's.
inline constexpr const char* STAGE_SCORE_FILE_NAME = "_Score";

std::string SAVE_STORAGE_PATH();
inline constexpr const char* SAVE_GOOGLE_CLOUD_NAME = "GlimmerstepData_001";
inline constexpr const char* SAVE_APPLE_CLOUD_NAME = "GlimmerstepData_001";
inline constexpr const char* SAVE_APPLE_CLOUD_PLAYEDTIME_NAME = "GlimmerstepPlayedTime_001";
inline constexpr const char* SAVE_APPLE_RESTORE_NAME = "GlimmerstepRestore_001";

/// The version that the player is shown, and the game's name in the store.
std::string APP_VERSION();
inline constexpr const char* APP_IDENTIFIER = "com.example.glimmerstep";

/// The one cipher of the tables, the saved records and the cloud save.
const std::string& AES_KEY();
const std::string& AES_IV();

const std::string& FACEBOOK_LIKE_URL();

} // namespace GameConstants

} // namespace Glimmerstep
