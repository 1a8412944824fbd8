#pragma once

#include "framework/encoding/Json.h"
#include "game/field/grid/Coord.h"

#include <string>
#include <vector>

// The records of the stage file and the score file. The field names are the files' keys.

namespace Glimmerstep {

/// One layer of a cell.
struct StageBlockBlockData {
    int blockTableId = 0;
    /// The turns of a count-down block.
    int turnLimit = 0;
    /// How a rail or a warp is turned.
    eBlockRotate eRot = eBlockRotate::Rot0;
    /// Whether a rail is mirrored.
    bool isFlip = false;
    /// The id that a warp shares with its partner.
    int warpIdx = 0;

    JSON_FIELDS(blockTableId, turnLimit, eRot, isFlip, warpIdx)
};

/// One cell.
struct StageBlockData {
    std::vector<StageBlockBlockData> blockBlockDatas;
    /// Whether the cell is a hole.
    bool blockBgEmpty = false;

    JSON_FIELDS(blockBlockDatas, blockBgEmpty)
};

struct MissionBlockData {
    /// The Block row that stands for the mission; 0 or less for an unused entry.
    int m_tableId = 0;
    /// Every layer whose row has this type counts.
    int m_type = -1;
    /// How many plain blocks or collectibles to clear. Of any other kind, all must go.
    int m_count = 0;

    JSON_FIELDS(m_tableId, m_type, m_count)
};

/// A kind of block that drops in, unless `isEmpty`.
struct LimitBlockData {
    int blockTableId = 0;
    bool isEmpty = false;

    JSON_FIELDS(blockTableId, isEmpty)
};

/// A supply of collectibles.
struct DropStuffBlockData {
    int blockTableId = 0;
    int count = 0;

    JSON_FIELDS(blockTableId, count)
};

struct StageSerializeData {
    /// The size of the grid as edited, which `stageblocks` fills. Play lays the cells out as they were edited, and
    /// makes holes of the cells of its own grid that the stage does not have.
    int rowCount = 0;
    int colCount = 0;
    std::string filename;
    /// In index order: the bottom row first, from left to right.
    std::vector<StageBlockData> stageblocks;
    /// With none in use, the stage is played for `targetScore`.
    std::vector<MissionBlockData> missionBlocks;
    int moveCount = 0;
    /// The scores that earn a star each, ascending.
    std::vector<int> fieldScores;
    int targetScore = 0;
    std::vector<LimitBlockData> fieldLimitBlock;
    std::vector<DropStuffBlockData> dropStuffBlocks;

    JSON_FIELDS(rowCount, colCount, filename, stageblocks, missionBlocks, moveCount, fieldScores, targetScore,
                fieldLimitBlock, dropStuffBlocks)
};

/// The score file, which lets a stage's goals be shown without loading its board.
struct StageSerializeTargetScoreData {
    int targetScore = 0;
    std::vector<int> fieldScores;

    JSON_FIELDS(targetScore, fieldScores)
};

} // namespace Glimmerstep
