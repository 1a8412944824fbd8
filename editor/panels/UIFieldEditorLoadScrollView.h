#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/text/Text.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep::FieldEditor {

struct UIFieldEditorLoadScrollItemCreateData : UIScrollItemCreateData {
    std::string filename;
};

/// One stage file. Its object is named after it.
class UIFieldEditorLoadScrollItem final : public UIScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void onClick() override;

private:
    Ref<Text> m_filename;
};

/// The stage folder's files, to pick one from.
class UIFieldEditorLoadScrollView final : public UIScrollView {
public:
    /// Lists the folder anew.
    void initialize(const UIScrollViewCreateData& createData) override;

    /// The stages that the game ships, which a Stage row names, the highest number first; then the others by name.
    /// The number of "Stage_12.b" is its second piece, and that of "Stage12" its end.
    static void sortFileName(std::vector<std::string>& names);
};

/// The backdrop of the list. A press on it puts the list away.
class UIFieldEditorLoadScrollBg final : public PointerTarget {
public:
    void onPointerDown(const PointerEvent&) override;
};

} // namespace Glimmerstep::FieldEditor
