#pragma once

#include "game/field/stage/StageSerialize.h"

namespace Glimmerstep::FieldEditor {

/// Saves what the editor shows, and shows what it loads. A failure throws `StageError` and leaves the editor as it was.
class FieldEditorStageSerialize final : public StageSerialize {
public:
    std::optional<StageSerializeData> serialize(std::string_view filename) override;
    std::optional<StageSerializeData> deserialize(std::string_view filename) override;
};

} // namespace Glimmerstep::FieldEditor
