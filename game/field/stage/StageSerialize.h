#pragma once

#include "game/field/stage/StageSerializeData.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Glimmerstep {

/// A stage that cannot be read or written. The message names the file and the fault.
class StageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads and writes stage files and their score files. An operation that may give nothing logs why, except for an
/// empty name; the others throw `StageError`.
class StageSerialize {
public:
    virtual ~StageSerialize() = default;

    /// A blank stage of that name. The editor fills it in.
    virtual std::optional<StageSerializeData> serialize(std::string_view filename);
    virtual std::optional<StageSerializeData> deserialize(std::string_view filename);
    static std::optional<StageSerializeTargetScoreData> deserializeTargetScore(std::string_view filename);

    /// Reads the resource "Stage/" + `filename`, and refuses a stage that has a fault.
    static std::optional<StageSerializeData> readData(std::string_view filename);
    static StageSerializeData requireData(std::string_view filename);
    /// Writes the stage file and its score file; the same stage always gives the same bytes. It refuses a stage that
    /// has a fault, and a name that is no plain file name.
    static void writeData(const StageSerializeData& data);
    /// Why the stage cannot be played, in words for its designer.
    static std::optional<std::string> findFault(const StageSerializeData& data);
    /// The stage that `text` holds, checked as play checks it. Throws a `StageError` that says what is wrong.
    static StageSerializeData parse(std::string_view text);
    /// What the designer calls a Block row: "red bomb" for the sprite "block_red_bomb".
    static std::string blockName(int tableId);

    static std::filesystem::path makeStageFullPath(std::string_view filename);
    static std::filesystem::path makeStageScoreFullPath(std::string_view filename);
};

} // namespace Glimmerstep
