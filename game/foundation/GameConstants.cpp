/*
 * Answers with the stage folders, the save path, the version and a few values of the settings. The
 * two stage folders sit in one shared holder that starts on the built data and can be moved to
 * another content folder. They are returned as copies, so a path taken before the move still names
 * the old folder.
 */
#include "game/foundation/GameConstants.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "framework/core/FileHelper.h"
#include "game/foundation/Glimmerstep.h"
#include "game/foundation/settings/GameSettings.h"

namespace Glimmerstep {

namespace {

struct StageFolders {
    std::string stages = FileHelper::makeDataPath("Resources/Stage");
    std::string scores = FileHelper::makeDataPath("Resources/StageScore");
};

} // namespace

// The holder and the mounts change together, or code that asks for the full path and code that
// loads by "Stage/" would see different folders.
void GameConstants::useStagesOf(const std::filesystem::path& contentFolder) {
    // By reference: assigning to a copy would leave the shared folders as they were.
    auto& folders = Runtime::singleton<StageFolders>();
    folders = {contentFolder / "stages", contentFolder / "scores"};
    resources().mount("Stage/", folders.stages);
    resources().mount("StageScore/", folders.scores);
}

std::string GameConstants::STAGE_FULL_PATH() {
    return Runtime::singleton<StageFolders>().stages;
}

std::string GameConstants::STAGE_SCORE_FULL_PATH() {
    return Runtime::singleton<StageFolders>().scores;
}

std::string GameConstants::SAVE_STORAGE_PATH() {
    return Zumbrel::FileHelper::makePersistentDataPath("GlimmerstepData_001.dat");
}

std::string GameConstants::APP_VERSION() {
    return GLIMMERSTEP_VERSION;
}

const std::string& GameConstants::AES_KEY() {
    return GameSettings::instance().cipher.key;
}

const std::string& GameConstants::AES_IV() {
    return GameSettings::instance().cipher.iv;
}

const std::string& GameConstants::FACEBOOK_LIKE_URL() {
    return GameSettings::instance().app.facebookLikeUrl;
}

} // namespace Glimmerstep
