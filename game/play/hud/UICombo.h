#pragma once

#include "engine/motion/Animator.h"
#include "engine/text/Text.h"
#include "framework/ui/UIPanel.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The count of a long cascade, and the bear who applauds it.
class UICombo final : public UIPanel {
public:
    static UICombo& build(Object& parent);

    /// Shorter combos are not shown.
    static int lowestComboCount();
    void setComboCount(int count);
    void playComboBear();
    /// Lets the count fade after `delay` seconds, unless it goes up before then.
    void endCombo(float delay);

private:
    static constexpr const char* kStart = "ComboText_start";
    static constexpr const char* kGoOn = "ComboText_ing";
    static constexpr const char* kEnd = "ComboText_end";

    Routine coEnd(float delay);

    Ref<Animator> m_aniComboBear;
    Ref<Animator> m_aniComboText;
    Ref<Text> m_textComboCount;
    RoutineHandle m_ending;
    bool m_isEnd = false;
};

} // namespace Glimmerstep
