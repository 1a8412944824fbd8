#include "game/field/stage/StageSerialize.h"

#include "engine/core/Resources.h"
#include "framework/core/Console.h"
#include "game/data/tables/BlockTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/foundation/GameConstants.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Glimmerstep {

namespace {

using Fault = std::optional<std::string>;

template <class Record>
Record requireRecord(std::string_view folder, std::string_view filename, Fault (*findFault)(const Record&)) {
    const std::string path = fmt::format("{}/{}", folder, filename);
    Fault fault = "there is no such file";
    if (const std::optional<std::string> text = resources().readText(path)) {
        try {
            Record record = Json::read<Record>(*text);
            fault = findFault ? findFault(record) : std::nullopt;
            if (!fault)
                return record;
        } catch (const Json::Error& error) {
            fault = error.what();
        }
    }
    throw StageError(fmt::format("Refused {}: {}", path, *fault));
}

template <class Record>
std::optional<Record> readRecord(std::string_view folder, std::string_view filename,
                                 Fault (*findFault)(const Record&)) {
    if (filename.empty())
        return std::nullopt;
    try {
        return requireRecord(folder, filename, findFault);
    } catch (const StageError& error) {
        Console::error(error.what());
        return std::nullopt;
    }
}

const BlockRow* findBlockRow(int tableId) {
    return table<BlockTable>().existRow(tableId) ? tableRow<BlockRow>(tableId) : nullptr;
}

Fault findGridFault(const StageSerializeData& data) {
    if (std::min(data.rowCount, data.colCount) < 1 || std::max(data.rowCount, data.colCount) > kMaxGridSide)
        return fmt::format("a grid of {} by {} is outside 1 to {}", data.rowCount, data.colCount, kMaxGridSide);
    if (std::cmp_greater(data.stageblocks.size(), data.rowCount * data.colCount))
        return fmt::format("{} cells do not fit a grid of {} by {}", data.stageblocks.size(), data.rowCount,
                           data.colCount);
    return std::nullopt;
}

Fault findLayerFault(const StageSerializeData& data) {
    for (std::size_t index = 0; index < data.stageblocks.size(); ++index) {
        for (const StageBlockBlockData& layer : data.stageblocks[index].blockBlockDatas) {
            if (!findBlockRow(layer.blockTableId))
                return fmt::format("cell {} holds the unknown block id {}", index, layer.blockTableId);
            if (layer.eRot < eBlockRotate::Rot0 || layer.eRot > eBlockRotate::Rot270)
                return fmt::format("cell {} has the rotation {}, outside 0 to 3", index, int(layer.eRot));
        }
    }
    return std::nullopt;
}

// A stage counts each kind of block for one mission at most.
Fault findMissionFault(const StageSerializeData& data) {
    std::vector<int> kinds;
    for (const MissionBlockData& mission : data.missionBlocks) {
        if (mission.m_tableId <= 0)
            continue;
        if (!findBlockRow(mission.m_tableId))
            return fmt::format("a mission names the unknown block id {}", mission.m_tableId);
        if (std::ranges::count(kinds, mission.m_type) > 0)
            return fmt::format("two missions count the blocks of type {}", mission.m_type);
        kinds.push_back(mission.m_type);
    }
    return std::nullopt;
}

Fault findDropFault(const StageSerializeData& data) {
    for (const DropStuffBlockData& supply : data.dropStuffBlocks) {
        const BlockRow* row = findBlockRow(supply.blockTableId);
        if (supply.blockTableId > 0 && (!row || row->makeType != eBlockMakeType::Stuff))
            return fmt::format("the block id {} is no collectible", supply.blockTableId);
    }
    bool isAnyAllowed = false;
    for (const LimitBlockData& limit : data.fieldLimitBlock) {
        if (limit.isEmpty)
            continue;
        const BlockRow* row = findBlockRow(limit.blockTableId);
        if (!row)
            return fmt::format("the unknown block id {} is allowed to drop", limit.blockTableId);
        isAnyAllowed |= row->isRandomDrop;
    }
    return isAnyAllowed ? Fault() : "nothing may drop";
}

Fault findNameFault(std::string_view filename) {
    constexpr std::string_view kPathCharacters("/\\\0", 3);
    const bool isPlain = !filename.empty() && filename.find_first_of(kPathCharacters) == std::string_view::npos;
    return isPlain ? Fault() : "that is no plain file name";
}

Fault writeFile(const std::filesystem::path& file, std::string_view text) {
    const std::error_code error = Platform::writeFileAtomically(file, text);
    return error ? Fault(error.message()) : std::nullopt;
}

/// Both files or neither: when the score file cannot be written, the stage file is put back as it was.
Fault writeStageAndScore(const StageSerializeData& data) {
    const std::filesystem::path stageFile = StageSerialize::makeStageFullPath(data.filename);
    const std::optional<std::string> before = Platform::readFile(stageFile);
    if (Fault fault = writeFile(stageFile, Json::write(data)))
        return fault;
    const Fault fault =
        writeFile(StageSerialize::makeStageScoreFullPath(data.filename + GameConstants::STAGE_SCORE_FILE_NAME),
                  Json::write(StageSerializeTargetScoreData{data.targetScore, data.fieldScores}));
    if (!fault)
        return std::nullopt;
    std::error_code undone;
    if (before)
        undone = Platform::writeFileAtomically(stageFile, *before);
    else
        std::filesystem::remove(stageFile, undone);
    return undone ? Fault(fmt::format("{}, and the stage file could not be put back: {}", *fault, undone.message()))
                  : fault;
}

std::filesystem::path textFileIn(const std::filesystem::path& folder, std::string_view filename) {
    return folder / fmt::format("{}.txt", filename);
}

} // namespace

std::optional<StageSerializeData> StageSerialize::serialize(std::string_view filename) {
    if (filename.empty())
        return std::nullopt;
    StageSerializeData data;
    data.filename = filename;
    return data;
}

std::optional<StageSerializeData> StageSerialize::deserialize(std::string_view filename) {
    return readData(filename);
}

std::optional<StageSerializeTargetScoreData> StageSerialize::deserializeTargetScore(std::string_view filename) {
    return readRecord<StageSerializeTargetScoreData>("StageScore", filename, nullptr);
}

std::optional<StageSerializeData> StageSerialize::readData(std::string_view filename) {
    return readRecord<StageSerializeData>("Stage", filename, findFault);
}

StageSerializeData StageSerialize::requireData(std::string_view filename) {
    return requireRecord<StageSerializeData>("Stage", filename, findFault);
}

void StageSerialize::writeData(const StageSerializeData& data) {
    Fault fault = findNameFault(data.filename);
    if (!fault)
        fault = findFault(data);
    if (!fault)
        fault = writeStageAndScore(data);
    if (fault)
        throw StageError(fmt::format("Did not save the stage {}: {}", data.filename, *fault));
}

std::optional<std::string> StageSerialize::findFault(const StageSerializeData& data) {
    for (const auto check : {findGridFault, findLayerFault, findMissionFault, findDropFault})
        if (Fault fault = check(data))
            return fault;
    return std::nullopt;
}

std::filesystem::path StageSerialize::makeStageFullPath(std::string_view filename) {
    return textFileIn(GameConstants::STAGE_FULL_PATH(), filename);
}

std::filesystem::path StageSerialize::makeStageScoreFullPath(std::string_view filename) {
    return textFileIn(GameConstants::STAGE_SCORE_FULL_PATH(), filename);
}

} // namespace Glimmerstep
