#pragma once

#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "game/field/stage/StageSerializeData.h"

namespace Glimmerstep::FieldEditor {

class UIFieldEditorLoadScrollView;

/// The stage's name and numbers, the editor's buttons, and the line that says how each of them went.
class UIFieldEditorController final : public Component {
public:
    /// Puts the fields and buttons on `panel`; the status line and the load list go on `screen`.
    static UIFieldEditorController& build(Object& panel, Object& screen);

    void initialize();
    /// Throws a `StageError` that names the first field which holds no whole number.
    void serialize(StageSerializeData& data);
    void deserialize(const StageSerializeData& data);

    void load(const std::string& filename);
    void setActiveLoadScrollView(bool active);
    /// From now on the stage counts as saved, until it is edited, and what play does to its board is known.
    void markSaved();
    /// Goes on at once while nothing has changed since the stage was saved, loaded or begun, and otherwise after the
    /// designer agrees to lose the changes.
    void askToDropEdits(std::string question, Action goOn);
    /// What the editor showed when the stage was last saved, loaded or begun, as `UIFieldEditorScene::editState`.
    const std::string& savedState() const { return m_savedState; }
    /// The name and the numbers as they are typed. A name typed and not saved is a change too.
    std::string typedFields() const;

    void onNewStage();
    /// Asks first when the name is another stage's.
    void onSave();
    void onLoad() { setActiveLoadScrollView(true); }
    void onRandomField();
    /// Plays the stage shown as it was saved, and asks first when it has changed since.
    void onPlay();
    void onModeChange();
    void onCheckMatching();
    void onConvert();

private:
    /// Shows what `attempt` says of its success, or the `StageError` that it throws.
    void report(const std::function<std::string()>& attempt);
    void showStatus(std::string text, bool isFailure);
    void beginNewStage();
    void save(const std::string& name);

    Ref<UIFieldEditorLoadScrollView> m_loadScrollView;
    Ref<InputField> m_saveFileName;
    Ref<Text> m_stageName;
    Ref<InputField> m_moveCount;
    std::vector<Ref<InputField>> m_fieldScores;
    Ref<InputField> m_targetScore;
    Ref<Text> m_ModeName;
    Ref<Text> m_status;
    std::string m_savedState;
    /// What play does to the saved board before the first move.
    std::string m_savedOpening;
    /// The stage file that what is shown was loaded from or saved to; saving over any other asks first.
    std::string m_fileName;
};

} // namespace Glimmerstep::FieldEditor
