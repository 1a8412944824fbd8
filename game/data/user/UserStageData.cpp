/*
 * Keeps stars, score, clearing and the advert offer of each stage as separate facts: setting stars
 * or a score does not clear a stage. Setters only ever improve an entry, and nothing here adds
 * one, so the stages must come in through SetData.
 */
#include "game/data/user/UserStageData.h"

#include "game/data/save/UserSerialize.h"

namespace Glimmerstep {

void UserStageData::SaveData() const {
    UserSerialize().SetData<StageData>(m_data);
}

int UserStageData::GetStar(int id) const {
    const auto* stage = findEntry(m_data.m_stages, id);
    return stage ? stage->m_star : 0;
}

void UserStageData::SetStar(int id, int star) {
    auto* stage = findEntry(m_data.m_stages, id);
    // An equal number of stars passes and is saved again; SetScore, by contrast, returns on an
    // equal score.
    if (!stage || star < 1 || star < stage->m_star)
        return;
    stage->m_star = std::min(star, MAX_STAR);
    SaveData();
}

int UserStageData::GetScore(int id) const {
    const auto* stage = findEntry(m_data.m_stages, id);
    return stage ? stage->m_score : 0;
}

void UserStageData::SetScore(int id, int score) {
    auto* stage = findEntry(m_data.m_stages, id);
    if (!stage || score <= stage->m_score)
        return;
    stage->m_score = score;
    SaveData();
}

bool UserStageData::IsClearStage(int id) const {
    const auto* stage = findEntry(m_data.m_stages, id);
    return stage && stage->m_stageClear;
}

void UserStageData::ClearStage(int id) {
    if (auto* stage = findEntry(m_data.m_stages, id)) {
        stage->m_stageClear = true;
        SaveData();
    }
}

bool UserStageData::IsShowAdsGetStar(int id) const {
    const auto* stage = findEntry(m_data.m_stages, id);
    // A missing entry counts as an offer already used, the reverse of the other getters' default.
    return !stage || stage->m_isShowAdsGetStar;
}

void UserStageData::showAdsGetStar(int id) {
    if (auto* stage = findEntry(m_data.m_stages, id)) {
        stage->m_isShowAdsGetStar = true;
        SaveData();
    }
}

// The order of the record decides, not the ids: if the second of three stages is open, it is
// returned even when the third is cleared. An empty record gives 1.
int UserStageData::GetLatestStageId() const {
    for (const StageData::Stage& stage : m_data.m_stages)
        if (!stage.m_stageClear)
            return stage.m_idx;
    return m_data.m_stages.empty() ? 1 : m_data.m_stages.back().m_idx;
}

} // namespace Glimmerstep
