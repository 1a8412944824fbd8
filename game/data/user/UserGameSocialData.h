#pragma once

#include "engine/draw/Sprite.h"
#include "game/foundation/Glimmerstep.h"

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmerstep {

/// The player's friends as the services last reported them. None of it is saved, and a change to a friend who was
/// never added is ignored.
class UserGameSocialData {
public:
    struct Data {
        std::string socialId;
        std::string name;
        /// Null until it has been fetched.
        SpritePtr photo;
        int highestScore = 0;
        int latestStageId = 0;
        std::map<int, int> stageScores;

        int getStageScore(int stageId) const;
        bool containStageScoreKey(int stageId) const { return stageScores.contains(stageId); }
    };

    /// In the order in which they were added.
    const std::list<Data>& users() const { return m_users; }
    /// Best first; equal scores keep their order.
    std::vector<const Data*> usersByStageScore(int stageId) const;
    std::vector<const Data*> usersByHighestScore() const;

    Data* getUser(std::string_view socialId);
    /// Empty for a friend who was never added.
    const std::map<int, int>& stageScoresOf(std::string_view socialId);
    /// A friend who is already known stays as they are.
    void addUser(Data user);
    void removeUser(std::string_view socialId);
    void clear() { m_users.clear(); }

    void setPhoto(std::string_view socialId, SpritePtr photo);
    void setHighestScore(std::string_view socialId, int highestScore);
    void setLatestStage(std::string_view socialId, int stageId);
    void setStageScore(std::string_view socialId, int stageId, int score);

private:
    std::list<Data> m_users;
};

} // namespace Glimmerstep
