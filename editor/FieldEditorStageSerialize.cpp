/*
 * Turns what the scene shows into a stage file and back. A save goes through fixed stages: the
 * name is judged, the base class makes the data, the scene fills it in, the filled data is judged,
 * and only then is it written. A refusal at any stage is thrown before the write.
 */
#include "editor/FieldEditorStageSerialize.h"

#include "editor/FieldEditorScene.h"
#include "game/foundation/GameConstants.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmerstep::FieldEditor {

namespace {

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "é" is C3 A9;
// A9 masked with C0 gives 80 and is skipped, so the two bytes count as one letter.
std::size_t lettersIn(std::string_view text) {
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    return std::size_t(std::ranges::count_if(
        text, [=](char byte) { return (static_cast<unsigned char>(byte) & kContinuationMask) != kContinuation; }));
}

bool isControl(char byte) {
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7F;
    // Without the cast, a signed char would make the bytes of non-ASCII letters negative, and so
    // less than 0x20.
    const auto code = static_cast<unsigned char>(byte);
    return code < kFirstPrintable || code == kDelete;
}

} // namespace

std::optional<std::string> FieldEditorStageSerialize::findNameFault(std::string_view filename) {
    // This also catches an empty name, as `all_of` is true of an empty range.
    if (std::ranges::all_of(filename, [](char byte) { return byte == ' '; }))
        return "Give the stage a name before saving it.";
    if (filename.starts_with('.'))
        return "Not saved: a name may not begin with a dot.";
    if (lettersIn(filename) > kLongestName)
        return fmt::format("Not saved: a name has at most {} letters.", kLongestName);
    if (filename.find_first_of("/\\") != std::string_view::npos || std::ranges::any_of(filename, isControl))
        return "Not saved: a name may not hold / or \\, nor tabs or line breaks.";
    return std::nullopt;
}

bool FieldEditorStageSerialize::isNameTaken(std::string_view filename) {
    std::error_code unknown;
    const std::string name(filename);
    return std::filesystem::exists(makeStageFullPath(name), unknown) ||
           std::filesystem::exists(makeStageScoreFullPath(name + GameConstants::STAGE_SCORE_FILE_NAME), unknown);
}

StageSerializeData FieldEditorStageSerialize::compose(std::string_view filename) {
    if (std::optional<std::string> fault = findNameFault(filename))
        throw StageError(*fault);
    // Runs the base class's version, not the override below, which itself calls this method.
    std::optional<StageSerializeData> data = StageSerialize().StageSerialize::serialize(filename);
    if (!data)
        throw StageError("Give the stage a name before saving it.");
    FieldEditorScene::instance().serialize(*data);
    if (std::optional<std::string> fault = findFault(*data))
        throw StageError(fmt::format("Did not save the stage {}: {}", filename, *fault));
    return *std::move(data);
}

std::optional<StageSerializeData> FieldEditorStageSerialize::serialize(std::string_view filename) {
    StageSerializeData data = compose(filename);
    writeData(data);
    return data;
}

std::optional<StageSerializeData> FieldEditorStageSerialize::deserialize(std::string_view filename) {
    StageSerializeData data = requireData(filename);
    FieldEditorScene::instance().deserialize(data);
    return data;
}

} // namespace Glimmerstep::FieldEditor
