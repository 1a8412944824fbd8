#pragma once

#include "game/data/eItem.h"
#include "game/field/stage/StageSerializeData.h"

#include <map>
#include <vector>

namespace Glimmerstep {

enum class ePlayMode { Mission, Score };

/// The numbers of the running stage: moves, score, missions, and how many of each item may still be used.
class PlayDataController {
public:
    /// Allows each item as often as the stage's row does and the player's stock lasts.
    void initialize(int stageTableId);
    /// A mission for anything but plain blocks and collectibles starts at 0, and counts what the field then creates.
    void deserialize(const StageSerializeData& data);

    ePlayMode playMode() const { return m_missionBlocks.empty() ? ePlayMode::Score : ePlayMode::Mission; }
    bool isClearStage() const;
    /// A goal that has been reached and that the field cannot undo: the score only rises, and the count of a mission
    /// falls unless the field may add blocks of its kind.
    bool isClearStageForGood() const { return !m_canMissionsGrow && isClearStage(); }

    /// The moves left.
    int fieldTurn() const { return m_fieldTurn; }
    void increaseFieldTurn(int turn);
    void decreaseFieldTurn(int turn);

    int playScore() const { return m_playScore; }
    void increasePlayScore(int score);
    int targetScore() const { return m_targetScore; }
    /// The scores that earn a star each.
    const std::vector<int>& fieldScores() const { return m_fieldScores; }
    int getStar() const;
    /// Where the score gauge ends: a little beyond the last star, or 0 when there are none.
    int getLastFieldScore() const;

    const std::vector<MissionBlockData>& missionBlocks() const { return m_missionBlocks; }
    bool isMissionBlock(int blockType) const { return getMissionBlockCount(blockType) >= 0; }
    /// -1 when the type is no mission.
    int getMissionBlockCount(int blockType) const;
    void increaseMissionBlock(int blockType) { addToMission(blockType, 1); }
    void decreaseMissionBlock(int blockType) { addToMission(blockType, -1); }

    int getItemCount(eItem item) const;
    void increaseItem(eItem item, int count);
    void decreaseItem(eItem item, int count) { increaseItem(item, -count); }

private:
    void addToMission(int blockType, int amount);

    int m_fieldTurn = 0;
    int m_playScore = 0;
    int m_targetScore = 0;
    std::vector<int> m_fieldScores;
    std::vector<MissionBlockData> m_missionBlocks;
    std::map<eItem, int> m_itemsLimit;
    bool m_canMissionsGrow = false;
};

} // namespace Glimmerstep
