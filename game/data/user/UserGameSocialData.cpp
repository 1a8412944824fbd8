/*
 * Keeps friends in memory and ranks them by score. Changes to a friend go through getUser, a
 * linear search by social id, and rankings are built anew on each call as pointers into the list.
 * Because a std::list never moves its elements, those pointers survive adding or removing other
 * friends, but not the removal of the friend they point to.
 */
#include "game/data/user/UserGameSocialData.h"

#include <algorithm>
#include <functional>

namespace Glimmerstep {
namespace {

using Friend = UserGameSocialData::Data;

// Scores of 10, 30 and 10 come out as the second friend, the first, then the third.
std::vector<const Friend*> ranked(const std::list<Friend>& users, const std::function<int(const Friend*)>& scoreOf) {
    std::vector<const Friend*> ranking;
    for (const Friend& user : users)
        ranking.push_back(&user);
    std::ranges::stable_sort(ranking, std::greater(), scoreOf);
    return ranking;
}

} // namespace

// A stage without a score gives 0, so it ranks like a real score of 0; containStageScoreKey tells
// the two apart.
int UserGameSocialData::Data::getStageScore(int stageId) const {
    const auto score = stageScores.find(stageId);
    return score != stageScores.end() ? score->second : 0;
}

std::vector<const Friend*> UserGameSocialData::usersByStageScore(int stageId) const {
    return ranked(m_users, [stageId](const Friend* user) { return user->getStageScore(stageId); });
}

std::vector<const Friend*> UserGameSocialData::usersByHighestScore() const {
    return ranked(m_users, &Friend::highestScore);
}

Friend* UserGameSocialData::getUser(std::string_view socialId) {
    const auto user = std::ranges::find(m_users, socialId, &Friend::socialId);
    return user != m_users.end() ? &*user : nullptr;
}

const std::map<int, int>& UserGameSocialData::stageScoresOf(std::string_view socialId) {
    // Static, so that the reference returned for an unknown friend stays valid after the call.
    static const std::map<int, int> kNone;
    const Friend* user = getUser(socialId);
    return user ? user->stageScores : kNone;
}

void UserGameSocialData::addUser(Data user) {
    if (!getUser(user.socialId))
        m_users.push_back(std::move(user));
}

void UserGameSocialData::removeUser(std::string_view socialId) {
    m_users.remove_if([socialId](const Friend& user) { return user.socialId == socialId; });
}

void UserGameSocialData::setPhoto(std::string_view socialId, SpritePtr photo) {
    if (Friend* user = getUser(socialId))
        user->photo = std::move(photo);
}

void UserGameSocialData::setHighestScore(std::string_view socialId, int highestScore) {
    if (Friend* user = getUser(socialId))
        user->highestScore = highestScore;
}

void UserGameSocialData::setLatestStage(std::string_view socialId, int stageId) {
    if (Friend* user = getUser(socialId))
        user->latestStageId = stageId;
}

// Overwrites whatever was there, even with less: 500 followed by 300 leaves 300.
void UserGameSocialData::setStageScore(std::string_view socialId, int stageId, int score) {
    if (Friend* user = getUser(socialId))
        user->stageScores[stageId] = score;
}

} // namespace Glimmerstep
