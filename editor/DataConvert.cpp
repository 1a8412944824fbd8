/*
 * Rewrites each stage file in place by parsing it into the stage data and writing that data out
 * again. `onConvert` lists the stages, converts them one by one and gathers the outcome in a
 * `Result`. A `StageError` from reading, parsing or writing concerns one stage only, and the loop
 * goes on with the next.
 */
#include "editor/DataConvert.h"

#include "framework/core/Console.h"
#include "framework/core/FileHelper.h"
#include "game/field/stage/StageSerialize.h"
#include "game/foundation/GameConstants.h"
#include "platform/Files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace Glimmerstep::DataConvert {

namespace {

/// Reads the file as the game reads a stage, with the same checks, in the older layout.
TempStageSerializeData readData(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::readFile(file);
    if (!text)
        throw StageError("it cannot be read");
    return StageSerialize::parse(*text);
}

void writeStageData(const StageSerializeData& data, const std::filesystem::path& file) {
    if (const std::error_code error = Platform::writeFileAtomically(file, Json::write(data)))
        throw StageError(fmt::format("it cannot be written: {}", error.message()));
}

/// The editor writes each stage as its name with this extension, and the game reads no other.
constexpr std::string_view kStageExtension = ".txt";
// Files with this extension are neither converted nor named in the result.
constexpr std::string_view kSideFileExtension = ".meta";
/// Beyond these, the result only counts the files passed over, so that it fits its line.
constexpr std::size_t kOthersNamed = 3;

bool isStageFile(const std::filesystem::path& file) {
    return file.extension() == kStageExtension;
}

// Gives the end of the summary, or nothing when there are no other files, so it can be appended
// either way. Five files give "; passed over a, b, c and 2 more, which are no stages".
std::string passedOver(const std::vector<std::string>& others) {
    if (others.empty())
        return "";
    const std::size_t named = std::min(others.size(), kOthersNamed);
    std::string words =
        fmt::format("; passed over {}", fmt::join(others.begin(), others.begin() + std::ptrdiff_t(named), ", "));
    if (others.size() > named)
        words += fmt::format(" and {} more", others.size() - named);
    return words + (others.size() == 1 ? ", which is no stage" : ", which are no stages");
}

} // namespace

// Returns stems, because `makeStageFullPath` builds the path again from the bare name.
std::vector<std::string> listStages() {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : Platform::listFiles(GameConstants::STAGE_FULL_PATH()))
        if (isStageFile(file))
            names.push_back(file.stem());
    return names;
}

std::vector<std::string> listOthers() {
    return FileHelper::getFiles(GameConstants::STAGE_FULL_PATH(), false,
                                {std::string(kStageExtension), std::string(kSideFileExtension)});
}

Result onConvert() {
    Result result;
    // The list is complete before the first file is rewritten, so writing into the folder cannot
    // disturb the loop.
    const std::vector<std::string> names = listStages();
    std::vector<std::string> refusedNames;
    for (const std::string& name : names) {
        try {
            const std::filesystem::path file = StageSerialize::makeStageFullPath(name);
            // The file is parsed in full before it is written, so a stage that fails the checks is
            // never touched.
            writeStageData(readData(file), file);
            // Counted only after the write has returned; a failed write goes to `refused` instead.
            ++result.converted;
        } catch (const StageError& error) {
            result.refused.push_back(fmt::format("{}: {}", name, error.what()));
            // The names are kept apart from the reasons, since the summary has room for the names
            // alone.
            refusedNames.push_back(name);
            Console::debug("The conversion left {} as it was: {}", name, error.what());
        }
    }
    result.summary = fmt::format("Converted {} stage {}", result.converted, result.converted == 1 ? "file" : "files");
    if (!refusedNames.empty())
        result.summary += fmt::format("; refused {}, which the game would not play", fmt::join(refusedNames, ", "));
    result.summary += passedOver(listOthers()) + ".";
    return result;
}

} // namespace Glimmerstep::DataConvert
