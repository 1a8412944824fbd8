#include "game/play/PlayDataController.h"

#include "game/data/tables/BlockTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"

#include <limits>

namespace Glimmerstep {

namespace {

/// The sum, kept between 0 and the largest int.
int boundedSum(std::int64_t value, std::int64_t amount) {
    return int(std::clamp<std::int64_t>(value + amount, 0, std::numeric_limits<int>::max()));
}

/// Whether the field may add blocks of a mission's kind while the stage is played: it makes specials out of matches,
/// slime out of slime and its generators, and drops what may drop at random. A changer only swaps a block for
/// another of its kind, and every other kind comes with the stage alone.
bool canGrowInPlay(const MissionBlockData& mission, eBlockMakeType kind) {
    using enum eBlockMakeType;
    return kind == Making1 || kind == Making2 || kind == Making3 || kind == Division ||
           !table<BlockTable>()
                .findRows([&](const BlockRow& row) { return row.type == mission.m_type && row.isRandomDrop; })
                .empty();
}

} // namespace

void PlayDataController::initialize(int stageTableId) {
    if (const StageRow* stage = tableRow<StageRow>(stageTableId))
        for (const eItem item : kItems)
            m_itemsLimit[item] = std::min(User::Instance().userItemData().GetItemCount(item), stage->itemLimit(item));
}

void PlayDataController::deserialize(const StageSerializeData& data) {
    m_fieldTurn = data.moveCount;
    m_targetScore = data.targetScore;
    m_fieldScores = data.fieldScores;
    for (MissionBlockData mission : data.missionBlocks) {
        // A mission whose block has no row (the lookup logs it) is left out of the stage's goals.
        const BlockRow* block = mission.m_tableId > 0 ? tableRow<BlockRow>(mission.m_tableId) : nullptr;
        if (!block)
            continue;
        const eBlockMakeType kind = block->makeType;
        const bool hasOwnGoal = kind == eBlockMakeType::Normal || kind == eBlockMakeType::Stuff;
        mission.m_count = hasOwnGoal ? std::max(mission.m_count, 0) : 0;
        m_canMissionsGrow |= !hasOwnGoal && canGrowInPlay(mission, kind);
        m_missionBlocks.push_back(mission);
    }
}

bool PlayDataController::isClearStage() const {
    if (playMode() == ePlayMode::Score)
        return m_playScore >= m_targetScore;
    return std::ranges::all_of(m_missionBlocks, [](const MissionBlockData& mission) { return mission.m_count == 0; });
}

void PlayDataController::increaseFieldTurn(int turn) {
    m_fieldTurn = boundedSum(m_fieldTurn, turn);
}

void PlayDataController::decreaseFieldTurn(int turn) {
    m_fieldTurn = boundedSum(m_fieldTurn, -std::int64_t(turn));
}

void PlayDataController::increasePlayScore(int score) {
    m_playScore = boundedSum(m_playScore, score);
}

int PlayDataController::getStar() const {
    return int(std::ranges::count_if(m_fieldScores, [this](int threshold) { return m_playScore >= threshold; }));
}

int PlayDataController::getLastFieldScore() const {
    constexpr float kHeadroom = 1.1f;
    return m_fieldScores.empty() ? 0 : boundedSum(std::int64_t(float(m_fieldScores.back()) * kHeadroom), 0);
}

int PlayDataController::getMissionBlockCount(int blockType) const {
    const auto mission = std::ranges::find(m_missionBlocks, blockType, &MissionBlockData::m_type);
    return mission == m_missionBlocks.end() ? -1 : mission->m_count;
}

void PlayDataController::addToMission(int blockType, int amount) {
    for (MissionBlockData& mission : m_missionBlocks)
        if (mission.m_type == blockType)
            mission.m_count = boundedSum(mission.m_count, amount);
}

int PlayDataController::getItemCount(eItem item) const {
    const auto limit = m_itemsLimit.find(item);
    return limit == m_itemsLimit.end() ? 0 : limit->second;
}

void PlayDataController::increaseItem(eItem item, int count) {
    if (const auto limit = m_itemsLimit.find(item); limit != m_itemsLimit.end())
        limit->second = boundedSum(limit->second, count);
}

} // namespace Glimmerstep
