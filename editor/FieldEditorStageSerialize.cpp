#include "editor/FieldEditorStageSerialize.h"

#include "editor/FieldEditorScene.h"

namespace Glimmerstep::FieldEditor {

std::optional<StageSerializeData> FieldEditorStageSerialize::serialize(std::string_view filename) {
    std::optional<StageSerializeData> data = StageSerialize::serialize(filename);
    if (!data)
        throw StageError("Give the stage a name before saving it.");
    FieldEditorScene::instance().serialize(*data);
    writeData(*data);
    return data;
}

std::optional<StageSerializeData> FieldEditorStageSerialize::deserialize(std::string_view filename) {
    StageSerializeData data = requireData(filename);
    FieldEditorScene::instance().deserialize(data);
    return data;
}

} // namespace Glimmerstep::FieldEditor
