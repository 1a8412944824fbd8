/*
 * Turns JSON text into stage records and back, and puts a stage through the same checks in both
 * directions. Reading goes from the resource text through the parser to `findFault`; writing runs
 * `findFault` before it touches a file. A check returns the first fault it meets as a phrase, or
 * nothing, and the layers above put the file or stage name in front and throw a `StageError`,
 * which the readers with an optional result log instead. The checks share no state but depend on
 * their order, since later ones use without a test what earlier ones have proved.
 */
#include "game/field/stage/StageSerialize.h"

#include "engine/core/Resources.h"
#include "framework/core/Console.h"
#include "game/data/tables/BlockTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/foundation/GameConstants.h"
#include "platform/Files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <utility>
#include <variant>

namespace Glimmerstep {

namespace {

using Fault = std::optional<std::string>;

/// What is wrong with a text that is no record, in words for a designer rather than the parser's.
std::string wordsFor(const Json::Error& error) {
    // Tested first because a syntax error is also a `Json::Error`, and its own message would
    // otherwise go through the rewording below.
    if (dynamic_cast<const Json::SyntaxError*>(&error))
        return "its text is not JSON";
    std::string_view words = error.what();
    // A message that starts with `$.rowCount` loses two characters and starts with `rowCount`. One
    // that starts with `$` and no dot has the sign replaced, so `$: ` becomes `the text: `.
    if (words.starts_with("$."))
        return std::string(words.substr(2));
    return words.starts_with("$") ? fmt::format("the text{}", words.substr(1)) : std::string(words);
}

// Parser errors and broken rules end up in the same `fault`, so both leave by the one throw at the
// end. A record without a fault has returned by then, so the optional is set when it is
// dereferenced. A null `findFault` means that parsing is the only test.
template <class Record>
Record parseRecord(std::string_view text, Fault (*findFault)(const Record&)) {
    Fault fault;
    try {
        Record record = Json::read<Record>(text);
        fault = findFault ? findFault(record) : std::nullopt;
        if (!fault)
            return record;
    } catch (const Json::Error& error) {
        fault = wordsFor(error);
    }
    throw StageError(*fault);
}

// The error caught here carries only the fault, and is thrown again with the path in front, as in
// "Refused Stage/x: nothing may drop". The wording for a missing file stands unless text was
// found.
template <class Record>
Record requireRecord(std::string_view folder, std::string_view filename, Fault (*findFault)(const Record&)) {
    const std::string path = fmt::format("{}/{}", folder, filename);
    std::string fault = "there is no such file";
    if (const std::optional<std::string> text = resources().readText(path)) {
        try {
            return parseRecord(*text, findFault);
        } catch (const StageError& error) {
            fault = error.what();
        }
    }
    throw StageError(fmt::format("Refused {}: {}", path, fault));
}

// For callers that can go on without the record: a `StageError` becomes a log line and an empty
// result. Other exceptions pass through.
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

// Asks `existRow` first, so an unknown id gives null and never reaches `tableRow`. The checks rely
// on null to mean unknown.
const BlockRow* findBlockRow(int tableId) {
    return table<BlockTable>().existRow(tableId) ? tableRow<BlockRow>(tableId) : nullptr;
}

/// Counted from 1 at the bottom left, as the designer sees the grid.
std::string cellName(std::size_t index, int rowCount) {
    // `rowCount` is the number of cells in one row, so it is the divisor for both parts and must
    // not be zero. With a `rowCount` of 9, index 21 is column 21 % 9 + 1 = 4 and row 21 / 9 + 1 =
    // 3.
    return fmt::format("the cell at column {}, row {} from the bottom", int(index) % rowCount + 1,
                       int(index) / rowCount + 1);
}

/// The first block of the family that missions count by `type`, which names it.
std::string typeName(int type) {
    for (const BlockRow& row : table<BlockTable>())
        if (row.type == type)
            return StageSerialize::blockName(row.id);
    return fmt::format("the unknown type {}", type);
}

Fault findGridFault(const StageSerializeData& data) {
    // The smaller side is held against the lower bound and the larger against the upper, which
    // covers both sides. Past this line `rowCount` is at least 1, and the later checks divide by
    // it.
    if (std::min(data.rowCount, data.colCount) < 1 || std::max(data.rowCount, data.colCount) > kMaxGridSide)
        return fmt::format("a grid of {} by {} is outside 1 to {}", data.rowCount, data.colCount, kMaxGridSide);
    if (std::cmp_not_equal(data.stageblocks.size(), data.rowCount * data.colCount))
        return fmt::format("the grid of {} by {} has {} {}, and the file lists {}", data.rowCount, data.colCount,
                           data.rowCount * data.colCount, data.rowCount * data.colCount == 1 ? "cell" : "cells",
                           data.stageblocks.size());
    return std::nullopt;
}

// Proves that every layer's id has a row, which `findWarps` then dereferences without a test.
Fault findLayerFault(const StageSerializeData& data) {
    for (std::size_t index = 0; index < data.stageblocks.size(); ++index) {
        for (const StageBlockBlockData& layer : data.stageblocks[index].blockBlockDatas) {
            if (!findBlockRow(layer.blockTableId))
                return fmt::format("{} holds the unknown block id {}", cellName(index, data.rowCount),
                                   layer.blockTableId);
            // An enum variable can hold a number that none of its names stands for, so the range
            // is tested before the rotation is used to turn a step.
            if (layer.eRot < eBlockRotate::Rot0 || layer.eRot > eBlockRotate::Rot270)
                return fmt::format("{} holds {} with the rotation {}, outside 0 to 3", cellName(index, data.rowCount),
                                   StageSerialize::blockName(layer.blockTableId), int(layer.eRot));
        }
    }
    return std::nullopt;
}

// A stage counts each kind of block for one mission at most.
Fault findMissionFault(const StageSerializeData& data) {
    std::vector<int> kinds;
    for (const MissionBlockData& mission : data.missionBlocks) {
        // An id of zero or below marks an entry without a mission; its type is not looked at.
        if (mission.m_tableId <= 0)
            continue;
        const BlockRow* row = findBlockRow(mission.m_tableId);
        if (!row)
            return fmt::format("a mission names the unknown block id {}", mission.m_tableId);
        if (mission.m_type != row->type)
            return fmt::format("the mission for {} counts the family of {}, not its own",
                               StageSerialize::blockName(row->id), typeName(mission.m_type));
        // `kinds` holds types, not ids, so missions for two different blocks still clash when
        // their rows share a type.
        if (std::ranges::count(kinds, mission.m_type) > 0)
            return fmt::format("two missions count the family of {}", typeName(mission.m_type));
        kinds.push_back(mission.m_type);
    }
    return std::nullopt;
}

// A warp layer cut down to what the ring search needs. `partner` stays empty when the id occurs
// only once.
struct Warp {
    Coord coord;
    eBlockRotate rotation = eBlockRotate::Rot0;
    int id = 0;
    /// The other warp of its pair, in the list of warps.
    std::optional<std::size_t> partner;

    // The rotation is applied to an upward step: still up means drop-in, down means drop-out. A
    // warp turned sideways is neither, and the ring search stops at it.
    bool isDropIn() const { return rotated(Step::Up, rotation) == Step::Up; }
    bool isDropOut() const { return rotated(Step::Up, rotation) == Step::Down; }
};

/// The warp layers in cell order, each paired as the field pairs them: the first two of an id. They stand where play
/// puts them, on the stage's grid.
std::variant<std::vector<Warp>, std::string> findWarps(const StageSerializeData& data) {
    std::vector<Warp> warps;
    std::map<int, std::vector<std::size_t>> warpsOfId;
    for (std::size_t index = 0; index < data.stageblocks.size(); ++index) {
        // `r` runs along a row and `c` counts rows from the bottom. With a `rowCount` of 9, index
        // 21 gives r 3 and c 2.
        const Coord coord{int(index) % data.rowCount, int(index) / data.rowCount};
        bool hasWarp = false;
        for (const StageBlockBlockData& layer : data.stageblocks[index].blockBlockDatas) {
            if (findBlockRow(layer.blockTableId)->makeType != eBlockMakeType::Warp)
                continue;
            // `exchange` returns the flag's earlier value, so a cell's first warp passes and its
            // second is refused.
            if (std::exchange(hasWarp, true))
                return fmt::format("{} holds two warps", cellName(index, data.rowCount));
            // Negative ids fall together with 0, so warps with the ids -1 and 0 form a pair.
            const int id = std::max(layer.warpIdx, 0); // The field takes no id below 1.
            std::vector<std::size_t>& ofId = warpsOfId[id];
            if (ofId.size() == 2)
                return fmt::format("a third warp has the id {} of a pair, in {}", id, cellName(index, data.rowCount));
            ofId.push_back(warps.size());
            warps.push_back({coord, layer.eRot, id});
        }
    }
    // Linked after all cells are read, because a warp's partner may stand in a later cell.
    for (const auto& [id, pair] : warpsOfId) {
        if (pair.size() == 2) {
            warps[pair[0]].partner = pair[1];
            warps[pair[1]].partner = pair[0];
        }
    }
    return warps;
}

// What falls into a drop-in warp comes out of its drop-out partner and falls on. The searches for what may fall next
// go the other way: up from a drop-out warp's partner to the first drop-out warp above it, and on through that one's
// partner. A way that comes back to a warp that it has passed would go round for ever.
Fault findWarpRing(const std::vector<Warp>& warps, std::size_t first) {
    // The partner is tested before it is dereferenced. A warp that fails this test ends the walk
    // without a fault.
    const auto isDropPairExit = [&](std::size_t warp) {
        return warps[warp].isDropOut() && warps[warp].partner && warps[*warps[warp].partner].isDropIn();
    };
    std::vector<std::size_t> passed;
    // Each round either adds a warp not yet passed or returns, so the walk ends even when the
    // warps form a ring.
    for (std::optional<std::size_t> exit = first; exit && isDropPairExit(*exit);) {
        if (std::ranges::count(passed, *exit) > 0) {
            std::vector<int> ids;
            // Only the warps from the first meeting onward form the ring. If the walk passed warps
            // 4, 7 and 9 and comes to 7 again, the ids of 7 and 9 are named, and 4 merely led
            // there.
            for (auto warp = std::ranges::find(passed, *exit); warp != passed.end(); ++warp)
                ids.push_back(warps[*warp].id);
            // Sorted so that the message is the same wherever the walk entered the ring.
            std::ranges::sort(ids);
            return fmt::format("falling blocks would go round for ever through the warps of {} {}",
                               ids.size() == 1 ? "pair" : "pairs", fmt::join(ids, ", "));
        }
        passed.push_back(*exit);
        // Must be read before the reset below, since it is reached through `exit`.
        const Coord entrance = warps[*warps[*exit].partner].coord;
        exit.reset();
        for (std::size_t warp = 0; warp < warps.size(); ++warp) {
            const Coord at = warps[warp].coord;
            // Keeps the nearest drop-out warp above the entrance in its column. For an entrance at
            // c 2 and candidates at c 7 and c 4, the one at 4 wins. Without a candidate `exit`
            // stays empty and the walk ends.
            if (warps[warp].isDropOut() && at.r == entrance.r && at.c > entrance.c &&
                (!exit || at.c < warps[*exit].coord.c))
                exit = warp;
        }
    }
    return std::nullopt;
}

Fault findWarpFault(const StageSerializeData& data) {
    auto found = findWarps(data);
    if (std::string* fault = std::get_if<std::string>(&found))
        return *fault;
    const std::vector<Warp>& warps = std::get<std::vector<Warp>>(found);
    // Every warp gets its turn as the start, since a walk finds a ring only from a warp that is in
    // it or leads to it.
    for (std::size_t warp = 0; warp < warps.size(); ++warp)
        if (Fault fault = findWarpRing(warps, warp))
            return fault;
    return std::nullopt;
}

Fault findDropFault(const StageSerializeData& data) {
    for (const DropStuffBlockData& supply : data.dropStuffBlocks) {
        const BlockRow* row = findBlockRow(supply.blockTableId);
        // Ids of zero or below are passed over. An unknown id is refused like a block of the wrong
        // kind, and `blockName` has words for both.
        if (supply.blockTableId > 0 && (!row || row->makeType != eBlockMakeType::Stuff))
            return fmt::format("{} is no collectible", StageSerialize::blockName(supply.blockTableId));
    }
    // One filled entry whose row has `isRandomDrop` is enough. A list that is empty, or holds only
    // empty entries, ends as a fault.
    bool isAnyAllowed = false;
    for (const LimitBlockData& limit : data.fieldLimitBlock) {
        if (limit.isEmpty)
            continue;
        const BlockRow* row = findBlockRow(limit.blockTableId);
        // An unknown id is refused even when another entry already allows a drop.
        if (!row)
            return fmt::format("the unknown block id {} is allowed to drop", limit.blockTableId);
        isAnyAllowed |= row->isRandomDrop;
    }
    return isAnyAllowed ? Fault() : "nothing may drop";
}

Fault findNameFault(std::string_view filename) {
    // The length is given because the third character is a NUL: built from the pointer alone, the
    // view would end before it.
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
    // Read before the first write, which replaces these contents.
    const std::optional<std::string> before = Platform::readFile(stageFile);
    if (Fault fault = writeFile(stageFile, Json::write(data)))
        return fault;
    const Fault fault =
        writeFile(StageSerialize::makeStageScoreFullPath(data.filename + GameConstants::STAGE_SCORE_FILE_NAME),
                  Json::write(StageSerializeTargetScoreData{data.targetScore, data.fieldScores}));
    if (!fault)
        return std::nullopt;
    // Holds an error only when the undoing itself failed. This form of `remove` reports through it
    // and does not throw, so the score file's fault still reaches the caller.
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

// Writes nothing, despite its name: it returns a record with only the name filled in.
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

// No rules are checked beyond the parsing. The name is used as given, so it must already hold the
// suffix that `writeStageAndScore` adds to the stage's name.
std::optional<StageSerializeTargetScoreData> StageSerialize::deserializeTargetScore(std::string_view filename) {
    return readRecord<StageSerializeTargetScoreData>("StageScore", filename, nullptr);
}

// No file is involved, so the error holds the fault alone, without a path.
StageSerializeData StageSerialize::parse(std::string_view text) {
    return parseRecord<StageSerializeData>(text, findFault);
}

// Gives a phrase for an unknown id too, so fault messages can use it before the id is known to
// exist.
std::string StageSerialize::blockName(int tableId) {
    const BlockRow* row = findBlockRow(tableId);
    if (!row)
        return fmt::format("the unknown block id {}", tableId);
    std::string name = row->spriteName;
    // The prefix goes before the underscores are replaced; afterwards it would no longer match.
    if (constexpr std::string_view kPrefix = "block_"; name.starts_with(kPrefix))
        name.erase(0, kPrefix.size());
    std::ranges::replace(name, '_', ' ');
    return name;
}

std::optional<StageSerializeData> StageSerialize::readData(std::string_view filename) {
    return readRecord<StageSerializeData>("Stage", filename, findFault);
}

StageSerializeData StageSerialize::requireData(std::string_view filename) {
    return requireRecord<StageSerializeData>("Stage", filename, findFault);
}

// The name is checked first because it becomes part of a path. Each step runs only while there is
// no fault, so a refused stage leaves both files untouched.
void StageSerialize::writeData(const StageSerializeData& data) {
    Fault fault = findNameFault(data.filename);
    if (!fault)
        fault = findFault(data);
    if (!fault)
        fault = writeStageAndScore(data);
    if (fault)
        throw StageError(fmt::format("Did not save the stage {}: {}", data.filename, *fault));
}

// The order matters: the grid check rules out a `rowCount` of zero before cells are located by
// division, and the layer check proves the block ids before the warp check looks up their rows.
// The first fault ends the search.
std::optional<std::string> StageSerialize::findFault(const StageSerializeData& data) {
    for (const auto check : {findGridFault, findLayerFault, findWarpFault, findMissionFault, findDropFault})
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
