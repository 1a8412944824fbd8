#pragma once

#include "game/field/stage/StageSerialize.h"

namespace Glimmerstep::FieldEditor {

/// Saves what the editor shows, and shows what it loads. A failure throws `StageError` and leaves the editor as it was.
class FieldEditorStageSerialize final : public StageSerialize {
public:
    /// The most letters that a stage's name may have.
    static constexpr std::size_t kLongestName = 24;

    /// Why a typed name cannot name a stage, in words that fit the editor's status line; nothing for a good name.
    /// A good name is a plain file name that the stage folder shows: no separator, no control character, no dot at
    /// its start, and not only spaces.
    static std::optional<std::string> findNameFault(std::string_view filename);
    /// Whether a stage file or a score file of that name is there.
    static bool isNameTaken(std::string_view filename);

    /// The stage that a save under that name would write, from what the editor shows. It throws the `StageError` that
    /// the save would, and writes nothing.
    static StageSerializeData compose(std::string_view filename);
    std::optional<StageSerializeData> serialize(std::string_view filename) override;
    std::optional<StageSerializeData> deserialize(std::string_view filename) override;
};

} // namespace Glimmerstep::FieldEditor
