/*
 * Forwards scores, stage progress and the leaderboard and achievement screens to the Google
 * platform, and answers sign-in questions from the list in m_activePlatforms. initActivePlatforms
 * fills that list, so until it has run the queries find no one signing in and no one signed in.
 * Each forwarding method looks the platform up first and does nothing if it gets null.
 */
#include "game/services/social/GameSocialManager.h"

#include "game/data/StringHelper.h"
#include "game/foundation/messages/WindowMessages.h"

namespace Glimmerstep {

namespace {

// Handed to both screen requests as their callback; a result such as Fail or NotLogin opens no
// window here.
void tellWhenOffline(eGameSocialResult result) {
    if (result == eGameSocialResult::InternetReachable)
        postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotConnectNetWork));
}

} // namespace

void GameSocialManager::initActivePlatforms() {
    m_activePlatforms.push_back(createPlatform<GameSocialGoogle>().type());
}

bool GameSocialManager::isLogining() const {
    return std::ranges::any_of(m_activePlatforms, [this](ePlatform type) { return isLogining(type); });
}

bool GameSocialManager::isLogining(ePlatform type) const {
    switch (type) {
    // The pointer is tested first because a platform that was never created is null, and it then
    // counts as not signing in.
    case ePlatform::FaceBook: return faceBook() && faceBook()->isLogining();
    case ePlatform::Google: return google() && google()->isLogining();
    case ePlatform::Apple: return apple() && apple()->isLogining();
    default: return false;
    }
}

// Works on a copy and keeps the order of m_activePlatforms, which isAllLoggedIn needs when it
// compares the two lists element by element.
std::vector<SocialPlatform::ePlatform> GameSocialManager::getLoggedInPlatforms() const {
    std::vector<ePlatform> platforms = m_activePlatforms;
    std::erase_if(platforms, [this](ePlatform type) { return !isLoggedIn(type); });
    return platforms;
}

void GameSocialManager::reportScore(std::int64_t score) {
    if (GameSocialGoogle* services = google())
        services->reportScore(score);
}

void GameSocialManager::reportProgress(int stageId) {
    if (GameSocialGoogle* services = google())
        services->reportProgress(stageId);
}

void GameSocialManager::showLeaderboardUI() {
    if (GameSocialGoogle* services = google())
        services->showLeaderboardUI(tellWhenOffline);
}

void GameSocialManager::showAchievementsUI() {
    if (GameSocialGoogle* services = google())
        services->showAchievementsUI(tellWhenOffline);
}

} // namespace Glimmerstep
