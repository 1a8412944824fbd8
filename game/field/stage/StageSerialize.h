#pragma once

#include "game/field/stage/StageSerializeData.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Glimmerstep {

/// Reads and writes stage files and their score files. Whatever is refused is logged as an error that names the file
/// and the fault; an empty name gives nothing without a word.
class StageSerialize {
public:
    virtual ~StageSerialize() = default;

    /// A blank stage of that name. The editor fills it in.
    virtual std::optional<StageSerializeData> serialize(std::string_view filename);
    virtual std::optional<StageSerializeData> deserialize(std::string_view filename);
    static std::optional<StageSerializeTargetScoreData> deserializeTargetScore(std::string_view filename);

    /// Reads the resource "Stage/" + `filename`, and refuses a stage that has a fault.
    static std::optional<StageSerializeData> readData(std::string_view filename);
    /// Writes the stage file and its score file; the same stage always gives the same bytes. False when the stage has
    /// a fault, its name is no plain file name, or a file cannot be written.
    static bool writeData(const StageSerializeData& data);
    /// Why the stage cannot be played, in words for its designer.
    static std::optional<std::string> findFault(const StageSerializeData& data);

    static std::filesystem::path makeStageFullPath(std::string_view filename);
    static std::filesystem::path makeStageScoreFullPath(std::string_view filename);
};

} // namespace Glimmerstep
