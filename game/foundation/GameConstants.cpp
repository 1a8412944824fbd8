#include "game/foundation/GameConstants.h"

#include "framework/core/FileHelper.h"
#include "game/foundation/GameSettings.h"

namespace Glimmerstep {

std::string GameConstants::STAGE_FULL_PATH() {
    return Zumbrel::FileHelper::makeDataPath("Resources/Stage");
}

std::string GameConstants::STAGE_SCORE_FULL_PATH() {
    return Zumbrel::FileHelper::makeDataPath("Resources/StageScore");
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
