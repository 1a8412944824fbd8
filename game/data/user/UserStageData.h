#pragma once

#include "game/data/save/Records.h"

namespace Glimmerstep {

/// What the player has achieved on each stage. Every change is saved at once; an id that is no stage is ignored.
class UserStageData {
public:
    static constexpr int MAX_STAR = StageData::kMaxStar;

    void SetData(const StageData::Data& data) { m_data = data; }
    void SaveData() const;

    int GetStar(int id) const;
    /// Keeps the better of the old and the new stars.
    void SetStar(int id, int star);

    int GetScore(int id) const;
    /// Keeps the better of the old and the new score.
    void SetScore(int id, int score);

    bool IsClearStage(int id) const;
    void ClearStage(int id);

    /// Whether the stage's offer of a star for an advert is gone. True for an id that is no stage.
    bool IsShowAdsGetStar(int id) const;
    void showAdsGetStar(int id);

    /// The first stage that is not cleared, or the last one when all are.
    int GetLatestStageId() const;

private:
    StageData::Data m_data;
};

} // namespace Glimmerstep
